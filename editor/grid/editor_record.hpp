#pragma once
// A level record as the editor holds it: the typed record that the grid and the tabs edit, and
// the record as the level file held it when the editor read it. SAVE writes what was read with
// every field the editor changed since written over it, so fields the editor never touched go
// back as they were: fields it does not know, and fields of the wrong kind (which the typed
// record shows as empty) unless they were edited.
#include <nlohmann/json.hpp>

#include "dressup/level/LevelRecord.hpp"

// The task look's `face` field: the game never reads it, and the editor's toggle writes true or
// none into it, so the editor keeps it among the look's fields (where true fits) rather than in
// the look's face number.
inline constexpr const char* kFinishFaceField = "face";
// Moves the task look's face of the record as the file held it (`read`) among the look's fields.
void adoptFinishFace(LevelRecord& data, const nlohmann::json& read);

// The file's form of a record that was read as `read` and now stands as `data`. `index`,
// `series` and `complete` are always the record's own, and a changed start look is written
// whole.
nlohmann::json recordToSave(const LevelRecord& data, const nlohmann::json& read);
