// Every on-screen text of the game, compiled in for Japanese, English and French, handed out by id.
#pragma once

#include <string>

namespace Verdania {

/// A static service: Prepare() fills the table once at start-up, Set_UILanguage() picks the language
/// whose texts Get() returns. Ids run 0-199; languages are 0 Japanese, 1 English, 2 French.
class UIStringTable {
public:
    static constexpr int kTextCount = 200;
    static constexpr int kLanguageCount = 3;

    /// Fills every text of every language and makes Japanese (0) the current and default language.
    static void Prepare();
    /// Makes language l current; the same language again changes nothing. A language outside 0-2 is
    /// logged and ignored, the current one stays.
    static void Set_UILanguage(int l);
    /// The current language id (0 Japanese, 1 English, 2 French).
    static int Get_UILanguage();
    /// A copy of the current language's text of an id; an id outside 0-199 is logged and gives "".
    static std::string Get(int id);

private:
    // The text of id i in language l is textTable[i * kLanguageCount + l].
    static std::string textTable[kTextCount * kLanguageCount];
    static std::string currentTable[kTextCount];
    static int currentLanguageId;
    static int defaultLanguageId;
};

} // namespace Verdania
