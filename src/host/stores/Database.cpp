#include "host/stores/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

namespace orvanta {
namespace {

// 2 stores an app in a subfolder of an applications folder under its path ID; see Database::kPathIDsVersion.
constexpr int kSchemaVersion = 2;
constexpr int kFirstVersion = 1;
constexpr int kBusyTimeoutMs = 100;
// A lock at the start that ends within the wait of a later one goes untold.
constexpr std::chrono::milliseconds kUntoldStartWait{kBusyTimeoutMs};

// AUTOINCREMENT, because a layer or a prompt may still hold the ID of a deleted row.
constexpr const char* kSchema = R"(
  CREATE TABLE options (key TEXT PRIMARY KEY, value TEXT NOT NULL);
  CREATE TABLE items (id INTEGER PRIMARY KEY AUTOINCREMENT, store TEXT NOT NULL, container TEXT NOT NULL,
                      x INTEGER NOT NULL, y INTEGER NOT NULL, type INTEGER NOT NULL, name TEXT NOT NULL,
                      ref TEXT NOT NULL);
  CREATE INDEX items_by_container ON items (store, container);
  CREATE TABLE objects (serial INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, type INTEGER NOT NULL,
                        name TEXT NOT NULL, target TEXT NOT NULL);
  CREATE TABLE icons (ref TEXT PRIMARY KEY, icon TEXT NOT NULL);
  CREATE TABLE launcher (app TEXT PRIMARY KEY, position INTEGER NOT NULL);
  CREATE INDEX launcher_by_position ON launcher (position);
  CREATE TABLE uninstalled (app TEXT PRIMARY KEY);
)";

// Compiles only when every table and column is there.
constexpr const char* kSchemaProbe = R"(
  SELECT key, value, items.id, store, container, x, y, items.type, items.name, items.ref, serial, objects.id,
         objects.type, objects.name, target, icons.ref, icon, launcher.app, position, uninstalled.app
  FROM options, items, objects, icons, launcher, uninstalled LIMIT 0
)";

SQLite::Statement& PrepareIn(SQLite::Database& db,
                             std::map<const char*, std::unique_ptr<SQLite::Statement>>& prepared,
                             const char* sql, const Database::Values& values) {
  auto& statement = prepared[sql];
  if (!statement) statement = std::make_unique<SQLite::Statement>(db, sql);
  statement->tryReset();
  int index = 0;
  for (const Database::Value& value : values)
    std::visit([&](const auto& v) { statement->bind(++index, v); }, value);
  return *statement;
}

std::vector<Database::Row> RowsOf(SQLite::Statement& statement) {
  std::vector<Database::Row> rows;
  while (statement.executeStep()) {
    Database::Row& row = rows.emplace_back();
    for (int i = 0; i < statement.getColumnCount(); ++i) row.push_back(statement.getColumn(i).getString());
  }
  return rows;
}

// The mode counts too: root could write to a file that its owner has protected.
bool IsReadOnly(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return false;
  return access(path.c_str(), W_OK) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Why a store cannot be used.
enum class Trouble {
  kNoFolder,
  kNotAFile,
  kInUse,
  kLocked,
  kReadOnly,
  kFolderReadOnly,
  kFull,
  kDisk,
  kDamaged,
  kNewer,
  kOther
};

// A store that is refused before SQLite has a say.
struct Refusal {
  Trouble trouble;
  std::string detail;
};

// Both when it ends the start and when a change is lost later, with what follows when space is freed.
std::string NoRoomLine(const std::string& file, const char* then) {
  return file + " cannot be written, as the disk that holds it is full: free some space" + then;
}

// Each cause with what the user can do about it, for the line that ends the start.
std::string LineFor(Trouble trouble, const std::string& file, const std::string& detail) {
  const std::string folder = std::filesystem::path(file).parent_path();
  switch (trouble) {
    case Trouble::kNoFolder:
      return "the profile folder " + folder + " cannot be created or opened (" + detail +
             "): give yourself access to it, or choose another folder with --data";
    case Trouble::kNotAFile:
      return detail +
             ", where the profile keeps a file of its store: move it out of the way, or choose another "
             "profile folder with --data";
    case Trouble::kInUse:
      return file +
             " is in use by another Orvanta: close that one first, or give this one another profile "
             "folder with --data";
    case Trouble::kLocked:
      return file + " is locked by another program, which has held it for " +
             std::to_string(Database::kStartWait.count()) +
             " s: wait until that program is done, or close it, and start again";
    case Trouble::kReadOnly:
      return file + " is read-only: give yourself write permission to it, and start again";
    case Trouble::kFolderReadOnly:
      return file + " cannot be written, as its folder is read-only: give yourself write permission to " +
             folder + ", and start again";
    case Trouble::kFull:
      return NoRoomLine(file, ", and start again");
    case Trouble::kDisk:
      // A quota or a limit on file size fails a write so, as may a disk that is going bad.
      return file + " cannot be read or written (" + detail +
             "): see that the disk has room for it and works, and start again";
    case Trouble::kDamaged:
      return file + " is damaged" + (detail.empty() ? "" : " (" + detail + ")") +
             ": move it aside to start afresh with a new home; it is left as it was";
    case Trouble::kNewer:
      return file +
             " was written by a newer version of Orvanta: start that version, or move the file aside to "
             "start afresh with a new home";
    case Trouble::kOther:
      break;
  }
  return file + " cannot be used (" + detail +
         "): see that it is a file that you may read and write, on a disk that works, and start again";
}

Trouble TroubleOf(int code) {
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Trouble::kLocked;
    case SQLITE_READONLY:
      return Trouble::kReadOnly;
    case SQLITE_FULL:
      return Trouble::kFull;
    case SQLITE_IOERR:
      return Trouble::kDisk;
    case SQLITE_ERROR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Trouble::kDamaged;
    default:
      return Trouble::kOther;
  }
}

// SQLite would call a folder in the file's place a file that it cannot open, or one beside it a failing disk.
// Beside it SQLite keeps the journal of a transaction and, had another program switched the file to one, the
// write-ahead log.
void RefuseOtherThanFiles(const std::string& file) {
  for (const std::string& path : {file, file + "-journal", file + "-wal"}) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) continue;
    throw Refusal{Trouble::kNotAFile,
                  path + (S_ISDIR(status.st_mode) ? " is a folder" : " is no regular file")};
  }
}

// Locks the folder itself, so that a refused start leaves no file behind.
FileDescriptor LockFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  FileDescriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (lock.Get() < 0) throw Refusal{Trouble::kNoFolder, std::strerror(errno)};
  if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) throw Refusal{Trouble::kInUse};
  return lock;
}

}  // namespace

Database::Database(const std::string& folder)
    : file_(folder.empty() ? ":memory:" : (std::filesystem::absolute(folder) / "home.db").string()) {
  try {
    if (folder.empty()) {
      db_ = std::make_unique<SQLite::Database>(file_, SQLite::OPEN_READWRITE);
    } else {
      OpenFile(folder);
    }
    CheckOrCreateSchema();
  } catch (const Refusal& refusal) {
    throw ProfileError(LineFor(refusal.trouble, file_, refusal.detail));
  } catch (const SQLite::Exception& error) {
    throw ProfileError(Explain(error));
  }
}

Database::~Database() = default;

void Database::OpenFile(const std::string& folder) {
  lock_ = LockFolder(folder);
  RefuseOtherThanFiles(file_);
  if (IsReadOnly(file_)) throw Refusal{Trouble::kReadOnly};
  if (IsReadOnly(folder)) throw Refusal{Trouble::kFolderReadOnly};
  db_ = std::make_unique<SQLite::Database>(file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  sqlite3_busy_handler(db_->getHandle(), &Database::WaitAtStart, this);
  db_->exec("PRAGMA synchronous = EXTRA");
  copy_ = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
}

// A backup or another program's reader holds the file for a moment, which the start waits out, saying so once
// it is more than a moment. SQLite calls this only where waiting cannot deadlock.
int Database::WaitAtStart(void* database, int tries) {
  Database& self = *static_cast<Database*>(database);
  const auto now = std::chrono::steady_clock::now();
  if (!self.startWaitBegan_) self.startWaitBegan_ = now;
  const auto end = *self.startWaitBegan_ + kStartWait;
  if (now >= end) return 0;
  if (now >= *self.startWaitBegan_ + kUntoldStartWait && !std::exchange(self.toldWaiting_, true)) {
    std::fprintf(
        stderr,
        "Warning: %s is in use by another program: the start waits up to %d s for that program to be "
        "done\n",
        self.file_.c_str(), static_cast<int>(kStartWait.count()));
  }
  // Short pauses at first, as most locks are short, and ten a second at most after that.
  const std::chrono::milliseconds pause(std::min(1 << std::min(tries, 7), 100));
  std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, end - now));
  return 1;
}

// A new schema joins the first transaction: a first start that dies leaves a profile that is still new.
void Database::CheckOrCreateSchema() {
  db_->exec("BEGIN IMMEDIATE");
  writing_ = true;
  const int version = db_->execAndGet("PRAGMA user_version").getInt();
  if (version > kSchemaVersion) throw Refusal{Trouble::kNewer};

  isNew_ = version == 0 && db_->execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0;
  if (isNew_) {
    db_->exec(kSchema);
  } else if (version < kFirstVersion || db_->execAndGet("PRAGMA integrity_check").getString() != "ok") {
    throw Refusal{Trouble::kDamaged};
  }
  db_->exec(kSchemaProbe);
  // The schema is the same in every version so far; what else an older one needs joins this transaction.
  formerVersion_ = isNew_ ? kSchemaVersion : version;
  if (version != kSchemaVersion) db_->exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
}

SQLite::Statement& Database::Prepare(const char* sql, const Values& values) {
  return PrepareIn(*db_, statements_, sql, values);
}

std::vector<Database::Row> Database::Query(const char* sql, const Values& values) {
  try {
    return RowsOf(Prepare(sql, values));
  } catch (const SQLite::Exception& error) {
    // Inside a write the lock is ours, and the copy lacks what was written since the last commit.
    if (TroubleOf(error.getErrorCode()) == Trouble::kLocked && copy_ && !writing_) {
      MeetLock();
      answeredFromCopy_ = true;
      return ReadCopy(sql, values);
    }
    // Whatever is written next may rest on this missing answer.
    Fail(error);
  }
  return {};
}

std::vector<Database::Row> Database::ReadCopy(const char* sql, const Values& values) {
  try {
    return RowsOf(PrepareIn(*copy_, copyStatements_, sql, values));
  } catch (const SQLite::Exception& error) {
    Fail(error);
  }
  return {};
}

// The whole file, page by page: it is small, and the copy then answers each read as the file did.
void Database::RefreshCopy() {
  if (!copy_) return;
  for (const auto& [sql, statement] : copyStatements_) statement->tryReset();
  sqlite3_backup* backup = sqlite3_backup_init(copy_->getHandle(), "main", db_->getHandle(), "main");
  if (!backup) return;
  // A copy that cannot be taken whole stays as it was.
  sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
}

void Database::MeetLock() {
  if (std::exchange(inUse_, true)) return;
  // Each read and write from now on tries the lock once, until the file is found free.
  db_->setBusyTimeout(0);
  std::fprintf(stderr,
               "Warning: %s is in use by another program: the home shows what it held before, and takes back "
               "changes until that program is done\n",
               file_.c_str());
}

void Database::ResetLockWait() {
  if (!starting_) db_->setBusyTimeout(inUse_ ? 0 : kBusyTimeoutMs);
}

std::vector<std::string> Database::Column(const char* sql, const Values& values) {
  std::vector<std::string> column;
  for (Row& row : Query(sql, values)) column.push_back(std::move(row.front()));
  return column;
}

std::string Database::Text(const char* sql, const Values& values) {
  const std::vector<std::string> column = Column(sql, values);
  return column.empty() ? "" : column.front();
}

bool Database::IsReadable() {
  db_->setBusyTimeout(0);
  const int code = db_->tryExec("SELECT count(*) FROM options");
  ResetLockWait();
  return code == SQLITE_OK || (TroubleOf(code) == Trouble::kLocked && copy_);
}

bool Database::StoreEmptyChange() {
  EndReading();
  if (writing_) return false;
  db_->setBusyTimeout(0);
  const std::string unchanged = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
  const bool stored = db_->tryExec("BEGIN IMMEDIATE") == SQLITE_OK && db_->tryExec(unchanged) == SQLITE_OK &&
                      db_->tryExec("COMMIT") == SQLITE_OK;
  if (stored) {
    inUse_ = answeredFromCopy_ = false;
    // The other program may have changed what the copy holds.
    RefreshCopy();
  } else {
    db_->tryExec("ROLLBACK");
  }
  ResetLockWait();
  return stored;
}

void Database::ExpectManyReads() {
  if (!writing_ && !reading_) reading_ = db_->tryExec("BEGIN") == SQLITE_OK;
}

void Database::EndReading() {
  if (std::exchange(reading_, false)) db_->tryExec("COMMIT");
}

bool Database::Write(const char* sql, const Values& values) {
  if (failed_) return false;
  EndReading();
  try {
    if (!writing_) db_->exec("BEGIN IMMEDIATE");
    writing_ = true;
    Prepare(sql, values).exec();
  } catch (const SQLite::Exception& error) {
    Fail(error);
  }
  return !failed_;
}

int Database::Insert(const char* sql, const Values& values) {
  return Write(sql, values) ? static_cast<int>(db_->getLastInsertRowid()) : 0;
}

bool Database::Commit() {
  EndReading();
  try {
    if (writing_ && !failed_) {
      db_->exec("COMMIT");
      RefreshCopy();
    }
  } catch (const SQLite::Exception& error) {
    Fail(error);
  }
  if (failed_) {
    for (const auto& [sql, statement] : statements_) {
      if (statement) statement->tryReset();
    }
    db_->tryExec("ROLLBACK");  // SQLite may have done so already
  }
  writing_ = false;
  if (std::exchange(starting_, false)) ResetLockWait();
  return !std::exchange(failed_, false);
}

void Database::Fail(const SQLite::Exception& error) {
  failure_ = Explain(error);
  if (std::exchange(failed_, true)) return;
  const Trouble trouble = TroubleOf(error.getErrorCode());
  diskFull_ = trouble == Trouble::kFull;
  locked_ = trouble == Trouble::kLocked;
  // At the start Failure() is the one line that ends it, and there is no copy yet to answer from.
  if (starting_) return;
  if (locked_) {
    MeetLock();
  } else if (diskFull_) {
    std::fprintf(stderr, "Error: %s\n", NoRoomLine(file_, " so that your changes can be kept").c_str());
  } else {
    std::fprintf(stderr, "Error: the profile's store failed: %s\n", error.what());
  }
}

std::string Database::Explain(const SQLite::Exception& error) const {
  return LineFor(TroubleOf(error.getErrorCode()), file_, error.what());
}

}  // namespace orvanta
