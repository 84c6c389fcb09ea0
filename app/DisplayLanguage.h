#pragma once
// The adults' words follow the display language Windows shows the user: its catalogue among
// the program's resources, or English when the program has none for it.

// Chooses the words once, at start; logs the language taken.
void UseDisplayLanguage();
