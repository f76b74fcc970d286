#include "folders/RegisterFolders.h"

#include "folders/Folder.h"
#include "folders/FolderDesk.h"
#include "folders/IconListView.h"
#include "folders/ShortcutMenu.h"
#include "folders/TextDesk.h"
#include "framework/ClassRecord.h"

namespace orvanta {

void RegisterFolders(Engine& engine) {
  Folder::Register(engine);
  ShortcutMenu::Register(engine);
  TextDesk::Register(engine);
  RegisterObject(engine, IconListView::Record());
  FolderDesk::Register(engine);
}

}  // namespace orvanta
