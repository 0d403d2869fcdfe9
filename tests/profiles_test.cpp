// The profile reader's two password forms, the creator accounts' settings,
// files created only where none is, and the frame-rate meter.
#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/form.h"
#include "battle/framerate.h"
#include "drawtest.h"
#include "frontend/creators.h"
#include "frontend/profiles.h"
#include "platform/cp1250.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "testfolder.h"

namespace {

// A code may be off by 6 either way and still give its character, so the codes of different
// characters have to lie well apart.
TEST(PasswordCodes, EveryCharacterComesBackAlsoFromACodeNearIt) {
  for (int c = 0; c < 256; ++c) {
    int32_t code = passwordcode(static_cast<uint8_t>(c));
    for (int near : {0, -6, 6}) {
      EXPECT_EQ(passwordchar(code + near), c) << c << " off by " << near;
    }
  }
  EXPECT_NE(passwordcode('a'), 'a');
}

struct ProfileCase {
  const char* name;
  std::string bytes;
  bool hashed;
  std::string password;  // form A's, or the hash line
  int errorline;         // 0: read
};
std::ostream& operator<<(std::ostream& os, const ProfileCase& c) { return os << c.name; }

// Writes the coded form, one number per line. Going through unsigned char keeps bytes above 127 at
// 128 to 255 instead of turning them negative.
std::string codelines(const std::string& text) {
  std::string out;
  for (unsigned char c : text) out += std::to_string(passwordcode(c)) + "\r\n";
  return out;
}

class ProfileReader : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileReader, TellsTheFormsApart) {
  const ProfileCase& c = GetParam();
  files::TextReader r("p.dat", c.bytes);
  try {
    ProfilePassword p = readprofile(r);
    // Reached when nothing was thrown, so a row that names an error line fails here. The other way
    // round, an error on a good row fails in the handler, where its line is compared with 0.
    ASSERT_EQ(c.errorline, 0) << "read although bad";
    EXPECT_EQ(p.hashed, c.hashed);
    EXPECT_EQ(c.hashed ? p.hash : p.password, c.password);
  } catch (const FileError& e) {
    EXPECT_EQ(e.line, c.errorline) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProfileReader,
    ::testing::Values(ProfileCase{"NameOnly", "ann\r\n", false, "", 0},
                      ProfileCase{"OneEmptyLine", "ann\r\n\r\n", false, "", 0},
                      ProfileCase{"OneCode", "ann\r\n" + codelines("q"), false, "q", 0},
                      ProfileCase{"CodeWithBlanks", "ann\r\n  " + std::to_string(passwordcode('q')) + " \r\n", false,
                                  "q", 0},
                      ProfileCase{"NegativeCode", "ann\r\n-13\r\n", false, std::string(1, char(passwordchar(-13))), 0},
                      ProfileCase{"OneOtherLineIsAHash", "ann\r\n$argon2id$x\r\n", true, "$argon2id$x", 0},
                      ProfileCase{"NumberWithTextIsAHash", "ann\r\n12x\r\n", true, "12x", 0},
                      ProfileCase{"AllTheStoreHolds", "ann\r\n" + codelines(std::string(29, 'z')), false,
                                  std::string(29, 'z'), 0},
                      ProfileCase{"MoreThanTheStoreHolds", "ann\r\n" + codelines(std::string(30, 'z')), false, "", 31},
                      ProfileCase{"TextAmongCodes", "ann\r\n" + codelines("ab") + "x\r\n", false, "", 4},
                      ProfileCase{"EmptyLineBeforeCodes", "ann\r\n\r\n" + codelines("ab"), false, "", 2},
                      ProfileCase{"CodeTooLarge", "ann\r\n" + codelines("a") + "99999999999\r\n", false, "", 3}),
    [](const auto& info) { return info.param.name; });

TEST(PasswordHash, IsSaltedAndVerifiesOnlyItsPassword) {
  std::string a = hashpassword("secret"), b = hashpassword("secret");
  // The salt differs from call to call, so equal passwords give different lines. Hashes therefore
  // have to be checked with verifypassword and cannot be compared as text.
  EXPECT_NE(a, b);
  EXPECT_TRUE(verifypassword(a, "secret"));
  EXPECT_TRUE(verifypassword(b, "secret"));
  EXPECT_FALSE(verifypassword(a, "secret "));
  EXPECT_FALSE(verifypassword(a, ""));
  // Stored text that is no hash verifies nothing, not even a password equal to it. An empty
  // password counts only against a real hash of the empty password, as the last check shows.
  EXPECT_FALSE(verifypassword("", ""));
  EXPECT_FALSE(verifypassword("12345", "12345"));
  EXPECT_TRUE(verifypassword(hashpassword(""), ""));
}

// A hash line costs what its own parameters ask. One of a higher cost than the
// game's (edited by hand, or forged to ask for gigabytes and hours) is
// refused before libsodium runs it, even with the right password.
TEST(PasswordHash, OfAnotherCostIsRefusedUnchecked) {
  char costly[crypto_pwhash_STRBYTES];
  // A genuine hash of the right password, made with one step more than the interactive limit and
  // the same memory, so its refusal can come from the cost alone.
  ASSERT_EQ(crypto_pwhash_str(costly, "secret", 6, crypto_pwhash_OPSLIMIT_INTERACTIVE + 1,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE),
            0);
  EXPECT_FALSE(verifypassword(costly, "secret"));
  // m counts KiB, so this line asks for 4 GiB, and t is the largest 32-bit number of passes.
  // passwordhashallowed is asked directly as well, because a false from verifypassword could also
  // mean a wrong password.
  const std::string forged =
      "$argon2id$v=19$m=4194304,t=4294967295,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaA";
  EXPECT_FALSE(passwordhashallowed(forged));
  EXPECT_FALSE(verifypassword(forged, "secret"));
  EXPECT_TRUE(passwordhashallowed(hashpassword("secret")));
}

TEST(CreatorSettings, NamesAndHashesLineByLine) {
  files::TextReader good("c.dat", "Boss\r\n$h1\r\ntester\r\n$h2\r\n");
  CreatorAccounts c = readcreators(good);
  EXPECT_EQ(c.account[0].name, "Boss");
  EXPECT_EQ(c.account[1].passwordhash, "$h2");
  EXPECT_EQ(creatorindex(c, "bOSS"), 0);
  EXPECT_EQ(creatorindex(c, "TESTER"), 1);
  EXPECT_EQ(creatorindex(c, "Bos"), -1);
  // The names in an empty CreatorAccounts are empty too; an empty user name must not match them
  // and pass for a creator.
  EXPECT_EQ(creatorindex(CreatorAccounts{}, ""), -1);
  // One fault for each of the four lines: a slash in a name, an empty hash, a name of two dots,
  // and a text that ends before its last line.
  for (auto [bytes, line] : {std::pair{"a/b\r\n$h\r\nt\r\n$h\r\n", 1}, {"Boss\r\n\r\nt\r\n$h\r\n", 2},
                             {"Boss\r\n$h\r\n..\r\n$h\r\n", 3}, {"Boss\r\n$h\r\nt\r\n", 4}}) {
    files::TextReader r("c.dat", bytes);
    try {
      readcreators(r);
      ADD_FAILURE() << bytes;
    } catch (const FileError& e) {
      EXPECT_EQ(e.line, line) << bytes;
    }
  }
}

TEST(UpperCase, UndoesLowerCaseForEveryLetter) {
  // Runs over all 256 bytes in both directions. Bytes that have no other case are skipped by the
  // two conditions, so they need not map anywhere.
  for (int b = 0; b < 256; ++b) {
    uint8_t low = cp1250lower(static_cast<uint8_t>(b));
    if (low != b) {
      EXPECT_EQ(cp1250upper(low), b) << b;
    }
    if (cp1250upper(static_cast<uint8_t>(b)) != b) {
      EXPECT_EQ(cp1250lower(cp1250upper(static_cast<uint8_t>(b))), b) << b;
    }
  }
  EXPECT_EQ(cp1250upper(std::string("ensign zed-9")), "ENSIGN ZED-9");
}

class CreateFile : public TempFolder {};

TEST_F(CreateFile, WritesOnlyWhereNoFileIsInAnyLetterCase) {
  std::filesystem::create_directories(root / "data/profiles");
  files::createfile("data\\profiles\\Zed.dat", "new\r\n");
  EXPECT_EQ(get("data/profiles/Zed.dat"), "new\r\n");
  // The second path differs from the existing file in letter case alone, and must be refused also
  // where the file system itself would tell the two apart.
  for (const char* again : {"data\\profiles\\Zed.dat", "data\\profiles\\zED.dat"}) {
    EXPECT_THROW(files::createfile(again, "other\r\n"), FileError) << again;
    EXPECT_EQ(get("data/profiles/Zed.dat"), "new\r\n") << again;
  }
  size_t entries = 0;
  // An entry's path is not empty, so this adds one per entry. A temporary file left by a refused
  // write would make it 2.
  for (const auto& e : std::filesystem::directory_iterator(root / "data/profiles")) entries += !e.path().empty();
  EXPECT_EQ(entries, 1u) << "no temporary file left";
  EXPECT_THROW(files::createfile("data\\nofolder\\x.dat", "x"), FileError);
}

TEST(FrameRate, CountsTheFramesOfEachSecond) {
  FrameRateMeter m;
  // Starts at 5000 rather than 0, so the first second has to be measured from the first frame's
  // own time.
  uint64_t t = 5000;
  for (int i = 0; i < 30; ++i, t += 33) m.frame(t);
  EXPECT_EQ(m.rate, 0) << "not a second yet";
  m.frame(t);  // 990 ms after the first, the 31st frame
  EXPECT_EQ(m.rate, 0);
  // The first of these frames, at 6056, is 1056 ms after the start and completes the first second.
  // The limits of 30 and 32 leave open whether the frames at its edges count.
  for (int i = 0; i < 15; ++i) m.frame(t += 66);
  EXPECT_GE(m.rate, 30);
  EXPECT_LE(m.rate, 32);
  // The first of these frames, at 7046, ends the second from 6000 to 7000, in which frames came at
  // 6056, 6122 and so on to 6980: fifteen of them.
  for (int i = 0; i < 15; ++i) m.frame(t += 66);
  EXPECT_EQ(m.rate, 15);
}

class CreatorFrameRate : public DrawTest {};

TEST_F(CreatorFrameRate, OnlyAccountOneSeesIt) {
  TForm1 form;
  form.creators.loaded = true;
  form.creators.account[0].name = "Boss";
  form.creators.account[1].name = "Second";
  form.framerate.rate = 88;
  surfacecanvas().Font.Color = 16777215;
  // Copies the pixels, so a picture taken earlier is not changed by later drawing on the same
  // surface.
  auto screen = [] { return std::vector<uint16_t>(surfacepixels(), surfacepixels() + W * H); };
  surfacefill(0);
  canvastextout(10, 20, "88");
  canvasrelease();
  const std::vector<uint16_t> rate = screen();
  surfacefill(0);
  const std::vector<uint16_t> none = screen();
  // The account name matches in any letter case, while the second creator, an empty name and an
  // ordinary player must leave the surface as blank as the reference picture.
  for (auto [user, shown] : {std::pair{"bOSS", true}, {"Second", false}, {"", false}, {"pilot", false}}) {
    surfacefill(0);
    form.playername = user;
    form.creatorframerate();
    canvasrelease();
    // Compared inside EXPECT_TRUE, so a failure names the user instead of printing pixel values.
    EXPECT_TRUE(screen() == (shown ? rate : none)) << user;
  }
}

}  // namespace
