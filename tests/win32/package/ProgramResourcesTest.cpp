// The program file's own resources, read back as Windows reads them: the version information
// in Russian with code page 1251, the texts of resources/ProductInfo.cmake and the project's
// version, the manifest that names the program by its id and that version, and the icon.
//   program_resources_test PROGRAM
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "WideText.h"
#include "WinApi.h"

namespace {

// Filled in by main before the tests run, because both the fixture and the icon test open the file
// at this path.
std::wstring Program;

// The project's version as the four numbers of a fixed file version: 1.2.3.4 is 0x00010002 and
// 0x00030004.
std::vector<DWORD> VersionNumbers() {
  std::vector<DWORD> numbers;
  std::istringstream parts(QUORVALE_VERSION);
  for (std::string part; std::getline(parts, part, '.');) numbers.push_back(static_cast<DWORD>(std::stoul(part)));
  return numbers;
}

class ProgramResources : public ::testing::Test {
protected:
  // A fatal failure here keeps the test body from running, so the tests can query Block without
  // checking that it was filled.
  void SetUp() override {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(Program.c_str(), &handle);
    ASSERT_GT(size, 0u) << "no version information in " << Narrow(Program);
    Block.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(Program.c_str(), 0, size, Block.data()));
  }

  // A missing string comes back as "(none)", so the comparison fails with readable text and the
  // null value is never read. A found one is read up to its terminating null, which is why length
  // goes unused.
  std::string Text(const std::wstring& name) {
    void* value = nullptr;
    UINT length = 0;
    // The key joins language 0x0419 and code page 0x04E3, which is 1251 in decimal: the same pair
    // that the Translation entry must hold.
    if (!VerQueryValueW(Block.data(), (L"\\StringFileInfo\\041904E3\\" + name).c_str(), &value, &length)) return "(none)";
    return Narrow(static_cast<const wchar_t*>(value));
  }

  // VerQueryValueW returns pointers into this buffer, so it has to outlive every value read from
  // it.
  std::vector<char> Block;
};

TEST_F(ProgramResources, VersionInRussianWithCodePage1251) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(Block.data(), L"\\VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(static_cast<const WORD*>(value)[0], 0x0419);
  EXPECT_EQ(static_cast<const WORD*>(value)[1], 1251);

  ASSERT_TRUE(VerQueryValueW(Block.data(), L"\\", &value, &length));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  const std::vector<DWORD> numbers = VersionNumbers();
  ASSERT_EQ(numbers.size(), 4u) << QUORVALE_VERSION;
  EXPECT_EQ(fixed->dwFileVersionMS, numbers[0] << 16 | numbers[1]);
  EXPECT_EQ(fixed->dwFileVersionLS, numbers[2] << 16 | numbers[3]);
  EXPECT_EQ(fixed->dwProductVersionMS, numbers[0] << 16 | numbers[1]);
  EXPECT_EQ(fixed->dwProductVersionLS, numbers[2] << 16 | numbers[3]);
}

TEST_F(ProgramResources, TextsOfTheProduct) {
  for (const wchar_t* name : {L"ProductName", L"FileDescription", L"InternalName", L"OriginalFilename", L"LegalTrademarks"})
    EXPECT_EQ(Text(name), QUORVALE_PRODUCT_NAME) << Narrow(name);
  EXPECT_EQ(Text(L"Comments"), QUORVALE_COMMENTS);
  EXPECT_EQ(Text(L"FileVersion"), QUORVALE_VERSION);
  EXPECT_EQ(Text(L"ProductVersion"), QUORVALE_VERSION);
}

// The manifest (resource type 24, id 1) that Windows reads before the program starts.
TEST(ProgramManifest, NamesTheProgramByItsIdAndVersion) {
  const HMODULE module = LoadLibraryExW(Program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr);
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
  ASSERT_NE(bytes, nullptr);
  const std::string manifest(bytes, SizeofResource(module, found));
  const std::string identity = std::string("<assemblyIdentity type=\"win32\" name=\"") + QUORVALE_APPLICATION_ID +
                               "\" version=\"" + QUORVALE_VERSION + "\" processorArchitecture=\"amd64\"/>";
  EXPECT_NE(manifest.find(identity), std::string::npos) << manifest;
  FreeLibrary(module);
}

// The picture the about box shows, 64 × 64, from the icon that the title bar and the taskbar show.
TEST(ProgramIcon, HoldsThe64PixelPicture) {
  // Mapped as data, the program's resources can be read without running any of its code.
  const HMODULE module = LoadLibraryExW(Program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr);
  const auto icon = static_cast<HICON>(LoadImageW(module, L"IDI_ICON1", IMAGE_ICON, 64, 64, 0));
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  // GetIconInfo creates both bitmaps for the caller, so they are deleted separately from the icon.
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP bitmap{};
  GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
  EXPECT_EQ(bitmap.bmWidth, 64);
  EXPECT_EQ(bitmap.bmHeight, 64);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);
  FreeLibrary(module);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already removed its own flags from argv, leaving the program name and the
  // path.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
    return 2;
  }
  Program = Wide(argv[1]);
  return RUN_ALL_TESTS();
}
