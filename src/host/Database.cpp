/*
 * Keeps the profile in an SQLite store and groups its changes into transactions that the caller
 * ends. Opening checks or creates the schema inside a write transaction that stays open, so the
 * first Commit stores it together with the caller's first writes. Later, the first Write after a
 * Commit begins the next one. Once open, reads and writes throw no SQLite errors: a failure sets a
 * flag that refuses further writes until Commit rolls everything back and returns false.
 */
#include "host/Database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

namespace orvanta {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 100;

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

// The mode counts too: root could write to a file that its owner has protected.
bool IsReadOnly(const std::string& path) {
  struct stat status {};
  // A missing file does not count as read-only, so a new profile without its home.db can still be
  // created.
  if (stat(path.c_str(), &status) != 0) return false;
  return access(path.c_str(), W_OK) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Locks the folder itself, so that a refused start leaves no file behind.
FileDescriptor LockFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Closing the descriptor gives up the lock, so it must live as long as the store is used.
  // O_CLOEXEC keeps started programs from inheriting it and holding the folder after this one
  // ends.
  FileDescriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (lock.Get() < 0) throw ProfileError("cannot be created or opened");
  // LOCK_NB makes a second start fail at once instead of waiting for the first to end.
  if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) throw ProfileError("is in use by another Orvanta");
  return lock;
}

std::string Describe(const SQLite::Exception& error) {
  switch (error.getErrorCode()) {
    case SQLITE_BUSY:
      return "is locked by another program";
    case SQLITE_READONLY:
      return "is read-only";
    case SQLITE_ERROR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return std::string("is damaged: ") + error.what();
    default:
      return std::string("cannot be used: ") + error.what();
  }
}

}  // namespace

Database::Database(const std::string& folder) {
  try {
    if (folder.empty()) {
      db_ = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
    } else {
      OpenFile(folder);
    }
    CheckOrCreateSchema();
  } catch (const ProfileError& error) {
    // What is thrown further in begins with a verb, so that it completes this sentence: "is
    // read-only" becomes "the profile /x is read-only".
    throw ProfileError("the profile " + folder + " " + error.what());
  } catch (const SQLite::Exception& error) {
    throw ProfileError("the profile " + folder + " " + Describe(error));
  }
}

// Writes since the last Commit are lost here, as nothing commits them.
Database::~Database() = default;

void Database::OpenFile(const std::string& folder) {
  lock_ = LockFolder(folder);
  const std::string file = std::filesystem::absolute(folder) / "home.db";
  if (IsReadOnly(folder) || IsReadOnly(file)) throw ProfileError("is read-only");
  db_ =
      std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  db_->exec("PRAGMA synchronous = EXTRA");
}

// A new schema joins the first transaction: a first start that dies leaves a profile that is still new.
void Database::CheckOrCreateSchema() {
  // Takes the write lock at once, so a store that another program holds is noticed here and not at
  // some later write.
  db_->exec("BEGIN IMMEDIATE");
  writing_ = true;
  const int version = db_->execAndGet("PRAGMA user_version").getInt();
  if (version > kSchemaVersion) throw ProfileError("was written by a newer version of Orvanta");

  // Version 0 alone does not prove a new store, since SQLite reports it for any file that never
  // set one. A file with version 0 and one table is thus refused as damaged, not written over.
  isNew_ = version == 0 && db_->execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0;
  if (isNew_) {
    db_->exec(kSchema);
    db_->exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  } else if (version != kSchemaVersion || db_->execAndGet("PRAGMA integrity_check").getString() != "ok") {
    throw ProfileError("is damaged");
  }
  // A missing table or column raises SQLITE_ERROR here, which Describe reports as damage.
  db_->exec(kSchemaProbe);
}

SQLite::Statement& Database::Prepare(const char* sql, const Values& values) {
  auto& statement = statements_[sql];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*db_, sql);
  // SQLite takes no new values for a statement that is still midway. Resetting keeps the old
  // values, though, so a caller must pass one for every placeholder.
  statement->tryReset();
  int index = 0;
  for (const Value& value : values) std::visit([&](const auto& v) { statement->bind(++index, v); }, value);
  return *statement;
}

std::vector<Database::Row> Database::Query(const char* sql, const Values& values) {
  std::vector<Row> rows;
  try {
    SQLite::Statement& statement = Prepare(sql, values);
    while (statement.executeStep()) {
      Row& row = rows.emplace_back();
      for (int i = 0; i < statement.getColumnCount(); ++i) row.push_back(statement.getColumn(i).getString());
    }
  } catch (const SQLite::Exception& error) {
    // Whatever is written next may rest on this missing answer.
    Fail(error);
  }
  return rows;
}

std::vector<std::string> Database::Column(const char* sql, const Values& values) {
  std::vector<std::string> column;
  for (Row& row : Query(sql, values)) column.push_back(std::move(row.front()));
  return column;
}

std::string Database::Text(const char* sql, const Values& values) {
  // No row, a failed read and a stored empty text all give "".
  const std::vector<std::string> column = Column(sql, values);
  return column.empty() ? "" : column.front();
}

bool Database::IsReadable() {
  // With no wait the answer comes at once, even while another program holds the lock. A failure
  // here does not set failed_, so asking never spoils the open transaction.
  db_->setBusyTimeout(0);
  const bool readable = db_->tryExec("SELECT count(*) FROM options") == SQLITE_OK;
  db_->setBusyTimeout(kBusyTimeoutMs);
  return readable;
}

void Database::ExpectManyReads() {
  // One transaction around many reads spares each from locking the file anew. If BEGIN fails, the
  // reads still work one by one.
  if (!writing_ && !reading_) reading_ = db_->tryExec("BEGIN") == SQLITE_OK;
}

void Database::EndReading() {
  if (std::exchange(reading_, false)) db_->tryExec("COMMIT");
}

bool Database::Write(const char* sql, const Values& values) {
  if (failed_) return false;
  // SQLite does not nest transactions, so BEGIN IMMEDIATE would fail inside the reading one.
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
  // AUTOINCREMENT counts from 1, so 0 can stand for failure.
  return Write(sql, values) ? static_cast<int>(db_->getLastInsertRowid()) : 0;
}

bool Database::Commit() {
  EndReading();
  try {
    // A COMMIT that fails because the store is busy leaves its transaction open, hence the
    // rollback below.
    if (writing_ && !failed_) db_->exec("COMMIT");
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
  // If A is written, B fails and C is refused, A is undone too and the answer is false. The
  // cleared flag lets the next Write start afresh.
  return !std::exchange(failed_, false);
}

void Database::Fail(const std::exception& error) {
  // Only the first failure before a Commit is logged.
  if (!failed_) std::fprintf(stderr, "Error: the profile's store failed: %s\n", error.what());
  failed_ = true;
}

}  // namespace orvanta
