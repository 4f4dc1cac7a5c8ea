#include "storage/read.h"

#include "storage/keys.h"
#include "storage/validate.h"

namespace qx::storage {
namespace {

using store::Status;

Status readKey(store::KeyValueStore& db, const std::string& key, Value& into) {
  std::string why;
  std::optional<Value> v = db.get(key, &why);
  if (!v) return Status::failure(why.empty() ? key + " is missing" : why);
  into = std::move(*v);
  return Status::success();
}

}  // namespace

store::Status readShared(store::KeyValueStore& db, model::League& into) {
  for (const Field& f : SharedFields) {
    const std::string key(f.name);
    Value& field = into.*f.member;
    Status read = readKey(db, key, field);
    if (f.member == &model::League::VornChampions) {
      // The last champion is no part of the league: missing, unreadable or naming no team, he
      // is forgotten (and written again at the next save) and the league stays.
      if (!read || !isChampion(field)) field = Value();
      continue;
    }
    if (!read) return read;
  }
  return checkShared(into);
}

SlotRead readSlot(store::KeyValueStore& db, int slot, model::League& into) {
  SlotRead out;
  if (!isSlot(slot) || !db.has(slotKey("GameVariables", slot))) return out;
  out.used = true;
  for (const Field& f : SlotFields)
    if (Status s = readKey(db, slotKey(f.name, slot), into.*f.member); !s) {
      out.status = s;
      return out;
    }
  if (bracketStored(into.playoffsStarted))
    for (const Field& f : BracketFields)
      if (Status s = readKey(db, slotKey(f.name, slot), into.*f.member); !s) {
        out.status = s;
        return out;
      }
  out.status = checkSlot(into);
  return out;
}

}  // namespace qx::storage
