// The store in a SQLite file (inside the store only): table kv(key, value, parts) of MessagePack
// bytes, large lists element by element in kv_part, one transaction a save.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/store/parts.h"
#include "platform/store/sqlite_statement.h"
#include "platform/store/store.h"

namespace qx::store {

// What a key holds in the file: its whole bytes, or a list's head and how many parts follow.
struct Stored {
  bool inParts = false;
  std::string bytes;  // whole: the value; in parts: the list's head
  std::size_t parts = 0;
  bool operator==(const Stored&) const = default;
};

class SqliteStore final : public KeyValueStore {
 public:
  static std::unique_ptr<KeyValueStore> open(const std::string& path, bool readOnly, Status* status,
                                             OpenFault* fault);
  ~SqliteStore() override;

  bool has(const std::string& key) override;
  std::optional<Value> get(const std::string& key, std::string* error) override;
  void set(const std::string& key, const Value& value) override;
  void setAll(const std::vector<Write>& writes) override;
  void keep(const std::string& key, const Value& value) override;
  void remove(const std::string& key) override;
  Status flush() override;
  Status clearAll() override;
  std::vector<std::string> keys() override;
  Status compact() override;

 private:
  explicit SqliteStore(sqlite::Db db, bool readOnly) : db_(std::move(db)), readOnly_(readOnly) {}
  // Layout, version, upgrade and soundness of the file; fault says what kind of trouble.
  Status setUp(OpenFault& fault);
  Status createOrUpgrade(long long version, OpenFault& fault);
  Status checkSound(OpenFault& fault);
  Status prepareStatements(OpenFault& fault);
  Status error(const std::string& doing) const;
  Status exec(const char* sql, const std::string& doing);
  void stagingFailed(const std::string& doing);
  bool openTransaction();
  void rollback();
  // What is known to be under key (staged first); null when not known.
  const Stored* known(const std::string& key) const;
  // Drops what is known of the file when another connection has committed to it since.
  void forgetIfChangedElsewhere();
  // Writes a key kept whole (bytes nullopt: its value could not be encoded).
  bool setWhole(const std::string& key, std::optional<std::string>& bytes, const Stored* before);
  // Writes a key's planned parts (nullopt: its value could not be encoded).
  bool setInParts(const std::string& key, std::optional<PartWrites>& writes, const Stored* before);
  // The bytes of part i of key as the file holds them now, this save's writes included.
  std::optional<std::string> heldPart(const std::string& key, std::size_t i);
  // After a commit: the log is copied into the file and cut once it has grown past its bound.
  void checkpointIfLong();

  sqlite::Db db_;  // declared first: the statements are finalised before it closes
  bool readOnly_ = false;
  sqlite::Statement begin_, commit_, rollback_, select_, selectParts_, selectPart_, exists_,
      upsert_, upsertPart_, erase_, erasePartsFrom_, eraseAll_, eraseAllParts_, listKeys_,
      dataVersion_;
  bool inTransaction_ = false;
  std::string stagingError_;
  // Saves rewrite only what changed: most keys (the default league) rarely do, and of a large
  // list only the elements that changed.
  std::unordered_map<std::string, Stored> committed_;
  std::unordered_map<std::string, std::optional<Stored>> staged_;  // nullopt: removed
  // Copies of the elements of the keys kept in parts, as this save or the last commit left them;
  // dropped with committed_, and at a rollback.
  std::unordered_map<std::string, PartCopies> copies_;
  // The keys whose bytes in the file are those of this handle's last set of them, and the keys
  // this save set; dropped with committed_, and at a rollback.
  std::unordered_set<std::string> own_, setNow_;
  // SQLite's count of commits by other connections when committed_ was last known right.
  long long seenDataVersion_ = -1;
  long long pageSize_ = 4096;
  int logFrames_ = 0;  // pages in the write-ahead log after the last commit
  Workers workers_;    // plan the parts of a save; they never touch the connection
};

// The kind of trouble an SQLite result code names.
OpenFault faultOf(int resultCode);

}  // namespace qx::store
