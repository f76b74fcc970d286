#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "host/system/FileDescriptor.h"

namespace SQLite {
class Database;
class Exception;
class Statement;
}  // namespace SQLite

namespace orvanta {

// The profile cannot be used; what() is the line to show.
class ProfileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The profile's SQLite file. The first write opens a transaction and Commit() ends it, so whatever one event
// writes is stored whole or not at all.
//
// Until the first commit, which ends the start, another program's lock on the file is waited for, kStartWait
// in all, and the log says so once. Later on, while another program holds a lock on the file, reads answer
// what was stored at the last commit, from a copy in memory, and changes fail; neither waits for the lock
// once it has been met.
class Database {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::vector<Value>;
  using Row = std::vector<std::string>;

  // Opens or creates home.db in the folder; with "", a store in memory. Throws ProfileError, and then has
  // changed nothing in an existing file.
  explicit Database(const std::string& folder);
  // How long the start waits in all for another program's lock; a backup or a reader takes less.
  static constexpr std::chrono::seconds kStartWait{5};
  ~Database();

  // Nothing was ever committed to this profile.
  bool IsNew() const { return isNew_; }
  // The version of the store as it was opened; a new one has the present version. The first commit stores the
  // present one, with the steps that the caller takes for an older one before anything else reads the store.
  int FormerVersion() const { return formerVersion_; }
  // From this version on an app in a subfolder is stored under its path ID, and before it under its file
  // name, or by the last version before it under either.
  static constexpr int kPathIDsVersion = 2;

  // `sql` is always a literal: it is prepared once, and everything else is bound.
  std::vector<Row> Query(const char* sql, const Values& values = {});
  // The first column of every row, or of the first row ("" without one).
  std::vector<std::string> Column(const char* sql, const Values& values = {});
  std::string Text(const char* sql, const Values& values = {});
  // False when what is stored cannot be read, neither from the file nor, while another program has locked it,
  // from the copy. It does not wait.
  bool IsReadable();
  // Until the next commit, reads share one lock of the file instead of taking it each.
  void ExpectManyReads();

  // After one failure every write fails until the next Commit(), which takes the earlier ones back.
  bool Write(const char* sql, const Values& values = {});
  // The number of the new row; 0 on failure.
  int Insert(const char* sql, const Values& values = {});

  // False when the writes since the last commit were lost.
  bool Commit();
  // The last failure as a line for the user: what went wrong with which file, and what they can do about it.
  const std::string& Failure() const { return failure_; }
  // The last failure was for want of room on the disk.
  bool DiskWasFull() const { return diskFull_; }
  // The last failure was another program's lock on the file.
  bool WasLocked() const { return locked_; }
  // A read or a write has met another program's lock since the file was last found free.
  bool IsInUse() const { return inUse_; }
  // Since then, a read has been answered from the copy, and may miss what that program changed.
  bool AnsweredFromCopy() const { return answeredFromCopy_; }
  // Commits a change that changes nothing, and so answers whether a change can be stored now. It does not
  // wait, and answers false inside a transaction. Once it succeeds the file counts as free again.
  bool StoreEmptyChange();

 private:
  static int WaitAtStart(void* database, int tries);
  void OpenFile(const std::string& folder);
  void CheckOrCreateSchema();
  SQLite::Statement& Prepare(const char* sql, const Values& values);
  void EndReading();
  std::vector<Row> ReadCopy(const char* sql, const Values& values);
  void RefreshCopy();
  void MeetLock();
  // After the start, 100 ms until another program's lock is met, and none from then until the file is free.
  void ResetLockWait();
  void Fail(const SQLite::Exception& error);
  std::string Explain(const SQLite::Exception& error) const;

  const std::string file_;
  std::string failure_;
  FileDescriptor lock_;
  std::unique_ptr<SQLite::Database> db_;
  std::map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
  // What the file held at the last commit; none for a store in memory, which no other program can lock.
  std::unique_ptr<SQLite::Database> copy_;
  std::map<const char*, std::unique_ptr<SQLite::Statement>> copyStatements_;
  // Until the first commit.
  bool starting_ = true;
  std::optional<std::chrono::steady_clock::time_point> startWaitBegan_;
  bool toldWaiting_ = false;
  bool isNew_ = false;
  int formerVersion_ = 0;
  bool reading_ = false;
  bool writing_ = false;
  bool failed_ = false;
  bool diskFull_ = false;
  bool locked_ = false;
  bool inUse_ = false;
  bool answeredFromCopy_ = false;
};

}  // namespace orvanta
