/*
 * Turns raw input into something that the engine or the home can work on and runs it, with one
 * function for each kind of input. kTargets lists the functions by name, and callers reach them
 * through FuzzTargets. Rigs, folders and trees are built anew on each call, so one input does not
 * leave them changed for the next. Results are thrown away: what counts is that the function comes
 * back, and an exception that it does not catch is left to the caller.
 */
#include "FuzzTargets.h"

#include <cstdlib>

#include "Rigs.h"
#include "backend/Smaf.h"
#include "home/Util.h"
#include "home/XMLDataImporter.h"

namespace orvanta {
namespace {

// The ampersands must go first. In the other order, the ampersand of an escaped quote would be
// escaped again, and the quote would not come back when the attribute is read.
std::string AsAttribute(std::string_view text) {
  return Util::ReplaceAll(Util::ReplaceAll(text, "&", "&amp;"), "'", "&apos;");
}

// A document that begins "<!--THEME/FILE-->" takes the place of that file in a bundled theme, under the real
// home. Any other is shown by itself, without and with design time.
void FuzzScene(std::string_view document) {
  const std::string textDesk = "modules/com.orvanta.desk.texthome/textdesk.qvf";
  const std::string folderDesk = "modules/com.orvanta.desk.folderhome/folderdesk.qvf";
  for (const std::string theme : {"classic", "paged", "folders", "room2d", "room3d"}) {
    for (const std::string& file : std::initializer_list<std::string>{
             "wallpaper.qvf", "screen.qvf", "dockbar.qvf", "drawer.qvf", textDesk, folderDesk}) {
      // The comment must be the very first bytes; after a space or an XML declaration the document
      // counts as a plain scene.
      if (document.starts_with("<!--" + theme + "/" + file + "-->"))
        return HomeRig().PlayThemePart(theme, file, document);
    }
  }
  // The second run has a rig of its own and is left out when the document did not load.
  if (SceneRig().Play(document)) SceneRig(true).Play(document);
}

void FuzzXml(std::string_view text) {
  using namespace XMLDataImporter;
  try {
    const XmlNode tree = ParseXML(text);
    GetNodeValue(FindElement(tree, "/manifest/template"));
    RejointTable(tree);
    Logger log;
    // Drops the lines: the table has to be built, not shown.
    log.SetSink([](const std::string&) {});
    PrintTable(log, tree);
  } catch (const XmlError&) {
    // Refusing a text is sound.
  }
}

// ParseIni reads a file, so the text is first written to a folder. Each value then goes through
// the converters whether it fits them or not, since a file can hold any text under any key.
void FuzzIni(std::string_view text) {
  const TemporaryFolder folder;
  const Util::IniTable ini = Util::ParseIni(Logger(), folder.Write("wallpaper.ini", text));
  for (const auto& [section, keys] : ini) {
    for (const auto& [key, value] : keys) {
      Util::GetIniValueAsBoolean(ini, section, key);
      Util::GetIniValueAsNumber(ini, section, key);
      Util::ToInteger(value);
      Util::SplitStringWithComma(value);
    }
  }
}

// The first line names the theme; see PlayLists for the others.
void FuzzHostList(std::string_view text) {
  // With no line break, find gives npos and min turns that into the length, so that substr(end) is
  // empty; substr(npos) would throw.
  const std::size_t end = std::min(text.find('\n'), text.size());
  const std::string_view name = text.substr(0, end);
  // Another name means "paged", so a damaged first line still lets the lists through.
  HomeRig().PlayLists(name == "classic" || name == "folders" ? std::string(name) : "paged", text.substr(end));
}

// The rules become the Actions of a controller. The page offers them one layer inside another and
// three animations: a short one on the outer layer, one of no length, and one that loops.
void FuzzActions(std::string_view rules) {
  SceneRig().Play(R"(<scene><page name='Main'>
    <layer name='A' size='400 400'><layer name='B' size='100 100' position='100 100'/></layer>
    <ActionController name='C' position='0 -900' Actions=')" +
                  AsAttribute(rules) + R"('/>
    <animation name='a' stop='1' playTime='0.05'><track layer='A' property='Visible'><key value='1'/></track></animation>
    <animation name='b' stop='0' playTime='0'/>
    <animation name='c' stop='9' playTime='1' loop='true'/>
  </page></scene>)");
}

// The mapping, an empty line, and the items.
void FuzzList(std::string_view text) {
  // A text without an empty line is all mapping and leaves the items empty.
  const std::size_t gap = std::min(text.find("\n\n"), text.size());
  const std::string binding = "size='480 400' ItemBlockName='Row' Mapping='" +
                              AsAttribute(text.substr(0, gap)) + "' Items='" + AsAttribute(text.substr(gap)) +
                              "'";
  // The same binding fills two lists, a plain one and one that buffers four items, so that one
  // input goes through both.
  SceneRig().Play(R"(<scene>
    <block name='Row' size='480 120'>
      <layer name='T' size='200 60' multiline='true'/><CheckButton name='B'/>
      <ComboBox name='C'><include src='*/shared/widgets/pieces/combo_box.qvf'/></ComboBox>
    </block>
    <page name='Main'>
      <ListForm position='0 -200' )" +
                  binding + R"(/>
      <ListForm position='0 190' UseBuffer='true' BufferItemCount='4' )" +
                  binding + R"(/>
    </page></scene>)");
}

void FuzzSmaf(std::string_view bytes) { DecodeSmaf(bytes); }

// The replay test uses these names for its case folders and test names. They must be unique and
// made of letters, digits and underscores, and each needs a folder with at least one case.
constexpr FuzzTarget kTargets[] = {{"scene", FuzzScene},        {"xml", FuzzXml},         {"ini", FuzzIni},
                                   {"host_list", FuzzHostList}, {"actions", FuzzActions}, {"list", FuzzList},
                                   {"smaf", FuzzSmaf}};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

void CutOffFromOutside() {
  for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
    setenv(name, "/nonexistent", 1);
  for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "http://127.0.0.1:9", 1);
  // Hosts listed in these would go round the proxy, so the lists have to go.
  for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
}

}  // namespace orvanta
