#include "editor/grid/editor_record.hpp"

#include <optional>
#include <string>

namespace {

using nlohmann::json;

// Writes over `out` every member of `now` that differs from `before` (the typed record's form
// when it was read), member by member inside objects that both hold; members `before` had and
// `now` lost go.
void applyEdits(json& out, const json& now, const json& before) {
  for (auto it = now.begin(); it != now.end(); ++it) {
    auto was = before.find(it.key());
    if (was != before.end() && *was == *it) continue;
    auto target = out.find(it.key());
    if (it->is_object() && was != before.end() && was->is_object() && target != out.end() &&
        target->is_object())
      applyEdits(*target, *it, *was);
    else
      out[it.key()] = *it;
  }
  for (auto it = before.begin(); it != before.end(); ++it)
    if (!now.contains(it.key())) out.erase(it.key());
}

}  // namespace

void adoptFinishFace(LevelRecord& data, const json& read) {
  if (!read.is_object()) return;
  auto look = read.find("finishDressup");
  if (look == read.end() || !look->is_object()) return;
  auto face = look->find(kFinishFaceField);
  if (face == look->end()) return;
  std::optional<LookValue> value;
  if (face->is_boolean()) value = face->get<bool>();
  else if (face->is_string()) value = face->get<std::string>();
  else if (data.finishDressup.face) value = *data.finishDressup.face;  // a number, as read
  if (!value) return;  // a value of no kind the editor shows goes back as it was
  data.finishDressup.things[kFinishFaceField] = *value;
  data.finishDressup.face.reset();
}

json recordToSave(const LevelRecord& data, const json& read) {
  json out = read.is_object() ? read : json::object();
  const json now = levelRecordToJson(data);
  const json before = levelRecordToJson(levelRecordFromJson(read));
  applyEdits(out, now, before);
  for (const char* key : {"index", "series", "complete"}) out[key] = now[key];
  // A start look the editor changed is a preset girl's whole look: written whole, also where the
  // file's look lacked fields that the preset holds at their defaults.
  if (now["startDressup"] != before["startDressup"]) out["startDressup"] = now["startDressup"];
  return out;
}
