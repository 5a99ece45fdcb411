// Makes the character screens' cell and gesture components known to templates by type name.
// Idempotent; each screen calls it while the scene loads, before its template is cached.
#pragma once

namespace QuenGame::Character {

void RegisterCharacterUIComponents();

} // namespace QuenGame::Character
