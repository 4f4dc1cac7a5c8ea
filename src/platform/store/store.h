// The persistent key-value store: values of the value model under string keys. One save is one
// transaction: set() stages writes, flush() commits them all or none.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace qx::store {

// The result of an operation that can fail; message says why.
struct Status {
  bool ok = true;
  std::string message;
  explicit operator bool() const { return ok; }
  static Status success() { return {}; }
  static Status failure(std::string m) { return {false, std::move(m)}; }
};

// Lists nest at most this deep in a stored value. The game's deepest value (team records with
// pick lists) is a few levels; the cap keeps a damaged store from exhausting the stack.
inline constexpr std::size_t kMaxDepth = 64;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // Reads see staged writes of the open transaction.
  virtual bool has(const std::string& key) = 0;
  // The value under key; nullopt when absent (error set empty) or unreadable (error says why).
  virtual std::optional<Value> get(const std::string& key, std::string* error = nullptr) = 0;
  // Stages a write. A failure here (a value nested deeper than kMaxDepth, a refused write) is
  // kept and reported by the next flush, which then commits nothing.
  virtual void set(const std::string& key, const Value& value) = 0;
  struct Write {
    std::string key;
    const Value* value = nullptr;
  };
  // Stages the writes as set() would, one after another. A store may encode them side by side:
  // the large lists of a save and its small keys at once.
  virtual void setAll(const std::vector<Write>& writes) {
    for (const Write& w : writes) set(w.key, *w.value);
  }
  // Stages value under key as set does, the caller vouching that it is the value of its last
  // set of key on this handle, and that this set's save reached the disk. A store that knows it
  // still holds those bytes (no failed save, removal or other handle's commit since) stages
  // nothing and reads nothing of value; otherwise it sets. Builds with assertions check the
  // vouching.
  virtual void keep(const std::string& key, const Value& value) { set(key, value); }
  virtual void remove(const std::string& key) = 0;
  // Commits every staged write as one transaction. On failure nothing of it is kept: the staged
  // writes are dropped and the previous contents stay whole.
  virtual Status flush() = 0;
  // Drops every key, staged writes included (committed at once).
  virtual Status clearAll() = 0;
  virtual std::vector<std::string> keys() = 0;
  // At a quiet moment (the main menu): gives the room of freed pages back to the disk and cuts
  // the write-ahead log, so the file stays near the size of what it holds. Never inside a save.
  virtual Status compact() { return Status::success(); }
};

// Held in memory: tests and headless runs. Values are kept encoded, so a round trip goes through
// the same encoder as the file store, and large lists in parts as the file store keeps them. A
// copy is another handle on the same committed contents, as a program restarted on the same
// store would open it: it sees nothing of the staged writes of the handle it was copied from.
// failNextFlush makes the next flush fail and keeps the previous contents (a disk that refused
// the write).
// Whether the store gives back value under key: what a keep vouches for, checked by the stores
// in builds with assertions.
inline bool givesBack(KeyValueStore& store, const std::string& key, const Value& value) {
  std::optional<Value> held = store.get(key, nullptr);
  return held && sameAs(*held, value);
}

class MemoryStore : public KeyValueStore {
 public:
  MemoryStore();
  MemoryStore(const MemoryStore& other);
  MemoryStore& operator=(const MemoryStore&) = delete;
  ~MemoryStore() override;
  // A store of its own holding a copy of the committed contents (a copied save folder).
  MemoryStore copyOfContents() const;
  bool has(const std::string& key) override;
  std::optional<Value> get(const std::string& key, std::string* error = nullptr) override;
  void set(const std::string& key, const Value& value) override;
  void setAll(const std::vector<Write>& writes) override;
  void keep(const std::string& key, const Value& value) override;
  void remove(const std::string& key) override;
  Status flush() override;
  Status clearAll() override;
  std::vector<std::string> keys() override;
  bool failNextFlush = false;
  // Every flush fails and keeps the previous contents (a store that cannot be written at all).
  bool refuseWrites = false;
  // Raw encoded bytes, committed at once, to damage a key in tests.
  void setRaw(const std::string& key, std::string bytes);
  // How many parts the last flush wrote (to see that a save writes only what changed).
  std::size_t partsWrittenByLastFlush() const { return partsWritten_; }
  // The keys the last flush wrote or removed, in order.
  const std::vector<std::string>& keysWrittenByLastFlush() const { return keysWritten_; }

 private:
  struct Disk;
  struct Staged;
  struct Handle;
  std::shared_ptr<Disk> disk_;
  std::unique_ptr<Handle> handle_;
  std::size_t partsWritten_ = 0;
  std::vector<std::string> keysWritten_;
  void dropStaged();
};

// Why a file store could not be opened.
enum class OpenFault {
  None,
  Damaged,     // not a store, malformed, or missing its tables: its games cannot be read
  Unwritable,  // the folder or the disk refuses the file (read-only, full, no permission)
  Newer,       // written by a newer version of the program, which the file is kept for
  Other,
};

// A SQLite file: table kv(key, value) with values encoded in MessagePack (large lists element by
// element in kv_part) and a schema version. Null with status saying why, and fault saying what
// kind of trouble, when the file cannot be opened, is damaged, or was written by a newer
// version of the program. Read-only opens an existing file for reading only: every save then
// fails.
std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path, Status* status = nullptr,
                                               OpenFault* fault = nullptr, bool readOnly = false);

// Encoding of values, shared by both stores: compact (whole numbers and reals float32 holds
// short, lists of drifting reals packed) and exact: unset cells, lengths, texts that look like
// numbers and every bit of every number come back as written; numbers are always 64-bit reals
// when read. nullopt for a value nested deeper than kMaxDepth lists (or holding a text or list
// of more than 2^32 - 1 entries).
std::optional<std::string> encode(const Value& v);
// Stored bytes are outside input: anything malformed, truncated, followed by extra bytes, of a
// kind the value model does not have, or nested deeper than kMaxDepth gives nullopt.
std::optional<Value> decode(std::string_view bytes, std::string* error = nullptr);

// Where the program keeps its store: $XDG_DATA_HOME/qx27/QX27.sqlite or
// ~/.local/share/qx27/QX27.sqlite; the folder is created (owner only) when missing.
std::string defaultStorePath();

}  // namespace qx::store
