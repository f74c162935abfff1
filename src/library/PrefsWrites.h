#pragma once
// Settings written into the preferences store.
namespace PrefsWrites {
// The licence agreement: "concur" holds one Boolean. False when it could not be stored.
bool writeConcur(bool agreed);
} // namespace PrefsWrites
