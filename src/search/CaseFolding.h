#pragma once
// Unicode simple case folding: one character to one character, so that a
// folded text keeps its length in characters. Umlauts and ß stay letters of
// their own (Ä folds to ä, not to a; ẞ folds to ß, not to ss).

#include <vector>

namespace velunor {

char32_t foldCase(char32_t c);

// Every character that folds to `folded`, itself included when it folds to itself.
std::vector<char32_t> caseVariants(char32_t folded);

} // namespace velunor
