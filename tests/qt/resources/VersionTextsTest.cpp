// The version texts as C++ sees them (Version.h) and as Windows reads them from the program
// file (the generated .rc): both must carry the same, correctly spelt texts.
#include "Version.h"

#include <QImageReader>
#include <QSet>
#include <QString>
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <gtest/gtest.h>

namespace {

// One row per string: its key in the resource, the constant from Version.h, and the text spelt out
// here, so that a misspelling shared by header and resource still fails.
struct VersionText {
  const char* key;
  const char* inHeader;
  const char* expected;
};

const VersionText kTexts[] = {
    {"FileVersion", VersionInfo::FileVersion, QUORVALE_VERSION},
    {"ProductVersion", VersionInfo::ProductVersion, QUORVALE_VERSION},
    {"ProductName", VersionInfo::ProductName, "Quorvale Морской Бой"},
    {"FileDescription", VersionInfo::FileDescription, "Quorvale Морской Бой"},
    {"InternalName", VersionInfo::InternalName, "Quorvale Морской Бой"},
    {"OriginalFilename", VersionInfo::OriginalFilename, "Quorvale Морской Бой"},
    {"LegalTrademarks", VersionInfo::LegalTrademarks, "Quorvale Морской Бой"},
    {"Comments", VersionInfo::Comments, "Quorvale Морской Бой - игра с компьютером в морской бой"},
};

// A file that cannot be opened gives an empty text and no error here; the tests then fail because
// they find nothing in it.
std::string ReadWindowsResource() {
  std::ifstream file(QUORVALE_WINDOWS_RC);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Decodes a wide literal made only of \xHHHH escapes; anything else in it is a fault, so the
// result is empty with ok false.
std::string DecodeWideEscapes(const std::string& escaped, bool& ok) {
  static const std::regex escape(R"(\\x([0-9A-Fa-f]{4}))");
  QString text;
  std::size_t consumed = 0;
  for (auto it = std::sregex_iterator(escaped.begin(), escaped.end(), escape);
       it != std::sregex_iterator(); ++it) {
    // A match starting beyond the consumed part means other text lies between. In \x0041-\x0042
    // the second match is at 7 while consumed is 6, so the loop ends with 6 of 13 characters and
    // ok is false.
    if (static_cast<std::size_t>(it->position()) != consumed) break;
    // Each escape is one UTF-16 unit; collecting them in a QString lets surrogate pairs join
    // before the conversion to UTF-8.
    text.append(QChar(static_cast<char16_t>(std::stoi((*it)[1].str(), nullptr, 16))));
    consumed += it->length();
  }
  ok = consumed == escaped.size();
  return ok ? text.toUtf8().toStdString() : std::string();
}

// The StringFileInfo values of the resource, key to decoded UTF-8 text.
std::map<std::string, std::string> ResourceStrings(const std::string& resource) {
  // Only L"..." values match, which leaves out the numeric Translation entry.
  static const std::regex value(R"re(VALUE\s+"(\w+)",\s*L"([^"]*)")re");
  std::map<std::string, std::string> strings;
  for (auto it = std::sregex_iterator(resource.begin(), resource.end(), value);
       it != std::sregex_iterator(); ++it) {
    bool ok = false;
    strings[(*it)[1].str()] = DecodeWideEscapes((*it)[2].str(), ok);
    EXPECT_TRUE(ok) << (*it)[1].str() << " is not all \\xHHHH escapes: " << (*it)[2].str();
  }
  return strings;
}

}  // namespace

TEST(VersionInfo, HeaderCarriesTheTexts) {
  for (const VersionText& text : kTexts) {
    EXPECT_STREQ(text.inHeader, text.expected) << text.key;
  }
  EXPECT_STREQ(VersionInfo::ApplicationId, "org.quorvale.seabattle");
  EXPECT_STREQ(VersionInfo::Executable, "quorvale-seabattle");
}

TEST(WindowsResource, StringTableCarriesExactlyTheTexts) {
  const std::map<std::string, std::string> strings = ResourceStrings(ReadWindowsResource());
  std::map<std::string, std::string> expected;
  for (const VersionText& text : kTexts) expected[text.key] = text.expected;
  // Comparing whole maps also catches a key in the resource that the table lacks.
  EXPECT_EQ(strings, expected);
}

TEST(WindowsResource, VersionIsTheProjectsAndLanguageIsRussianInCodePage1251) {
  const std::string resource = ReadWindowsResource();
  std::string numbers = QUORVALE_VERSION;
  std::replace(numbers.begin(), numbers.end(), '.', ',');
  // The block name joins the language 0419 and the code page in hexadecimal, 04E3 being 1251.
  for (const std::string& line : {"FILEVERSION " + numbers, "PRODUCTVERSION " + numbers,
                                  std::string("BLOCK \"041904E3\""), std::string("VALUE \"Translation\", 0x0419, 1251")}) {
    // The line end is part of the search, so 1,2,3,4 is not found in 1,2,3,40.
    EXPECT_NE(resource.find(line + "\n"), std::string::npos) << line;
  }
}

TEST(WindowsResource, IconHoldsTheSizesWindowsShows) {
  const std::string resource = ReadWindowsResource();
  std::smatch icon;
  ASSERT_TRUE(std::regex_search(resource, icon, std::regex(R"re(ICON\s+"([^"]+)")re")));
  QImageReader reader(QString::fromStdString(icon[1].str()));
  ASSERT_GT(reader.imageCount(), 0) << icon[1].str() << ": " << reader.errorString().toStdString();
  QSet<int> sides;
  for (int index = 0; index < reader.imageCount(); ++index) {
    ASSERT_TRUE(reader.jumpToImage(index));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << "picture " << index;
    EXPECT_EQ(image.width(), image.height());
    // The set merges pictures of equal size, and sizes beyond the four required are allowed.
    sides.insert(image.width());
  }
  for (int side : {16, 32, 48, 256}) EXPECT_TRUE(sides.contains(side)) << side << " px";
}
