// Fills the UI text table from the compiled-in translations and serves the current language.
#include "game/data/UIStringTable.h"

#include "engine/base/Log.h"

#include <iterator>

namespace Verdania {

namespace {

struct TextRow {
    int miId;
    const char* mpTexts[UIStringTable::kLanguageCount];
};

// The translations live in their own file so that a translator edits one column without meeting code.
#define UI_TEXT(id, name, ja, en, fr) {id, {ja, en, fr}},
constexpr TextRow kRows[] = {
#include "game/data/UIStringTable_Texts.inc"
};
#undef UI_TEXT

constexpr bool RowsAreInIdOrder() {
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
        if (kRows[i].miId != i) {
            return false;
        }
    }
    return true;
}

// A row missing, doubled or out of place in the text file would shift every later text by one.
static_assert(std::size(kRows) == UIStringTable::kTextCount, "the text table needs exactly 200 rows");
static_assert(RowsAreInIdOrder(), "text rows must run 0, 1, 2 ... 199 in order");

} // namespace

std::string UIStringTable::textTable[kTextCount * kLanguageCount];
std::string UIStringTable::currentTable[kTextCount];
int UIStringTable::currentLanguageId = 0;
int UIStringTable::defaultLanguageId = 0;

void UIStringTable::Prepare() {
    for (int i = 0; i < kTextCount; ++i) {
        for (int l = 0; l < kLanguageCount; ++l) {
            textTable[i * kLanguageCount + l] = kRows[i].mpTexts[l];
        }
    }
    defaultLanguageId = 0;
    currentLanguageId = defaultLanguageId;
    for (int i = 0; i < kTextCount; ++i) {
        currentTable[i] = textTable[i * kLanguageCount + currentLanguageId];
    }
}

void UIStringTable::Set_UILanguage(int l) {
    if (l == currentLanguageId) {
        return;
    }
    // The language comes from the save file; a damaged value must not index past the table.
    if (l < 0 || l >= kLanguageCount) {
        eng::log("UIStringTable: language %d is not 0-2, keeping language %d", l, currentLanguageId);
        return;
    }
    currentLanguageId = l;
    for (int i = 0; i < kTextCount; ++i) {
        currentTable[i] = textTable[i * kLanguageCount + l];
    }
}

int UIStringTable::Get_UILanguage() {
    return currentLanguageId;
}

std::string UIStringTable::Get(int id) {
    if (id < 0 || id >= kTextCount) {
        eng::log("UIStringTable: text id %d is not 0-199", id);
        return std::string();
    }
    return currentTable[id];
}

} // namespace Verdania
