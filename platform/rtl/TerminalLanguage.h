#pragma once

// The language of what the program says outside its windows (its --help, its refusals, the
// line it ends with when it finds no display): Russian, the game's own, where the locale's
// language is Russian, and English otherwise.
enum class TTerminalLanguage { English, Russian };

// The locale of messages as POSIX picks it: LC_ALL, then LC_MESSAGES, then LANG, the first
// that is set and not empty. Its language is the part before any '_', '.' or '@'.
TTerminalLanguage TerminalLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// The same, read from the environment.
TTerminalLanguage TerminalLanguage();
