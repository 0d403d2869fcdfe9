#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <unistd.h>

#include "platform/fileerror.h"
#include "killedwrite.h"
#include "testfolder.h"

using Files = TempFolder;

TEST_F(Files, TextLinesFollowTheDataFileRules) {
  put("d.txt", "  12 trailing words\r\n257\r\n-64\r\n2\r\n257\r\nKEY\r\n3.25\r\n-7\r\n");
  files::TextReader r("d.txt");
  EXPECT_EQ(r.readint(), 12);
  EXPECT_EQ(r.readbyte(), 1);    // 257 wraps into a byte
  EXPECT_EQ(r.readbyte(), 192);  // -64 too
  EXPECT_FALSE(r.readbool());    // 2
  EXPECT_TRUE(r.readbool());     // 257 mod 256 = 1
  EXPECT_EQ(r.readline(), "KEY");  // the CR is not part of the line
  EXPECT_DOUBLE_EQ(r.readreal(), 3.25);
  EXPECT_EQ(r.readint(), -7);
  // Past the end: empty lines and zeros, and still no error.
  EXPECT_TRUE(r.eof());
  EXPECT_EQ(r.readline(), "");
  EXPECT_EQ(r.readint(), 0);
  EXPECT_DOUBLE_EQ(r.readreal(), 0.0);
}

TEST_F(Files, ANonNumberIsAConversionErrorNamingFileAndLine) {
  const std::string bytes = "1\nabc\n";
  put("bad.txt", bytes);
  files::TextReader fromfile("bad.txt"), frommemory("fuzz input 3", bytes);
  for (auto [r, name] : {std::pair{&fromfile, "bad.txt"}, {&frommemory, "fuzz input 3"}}) {
    r->readint();
    try {
      r->readint();
      ADD_FAILURE() << name << ": no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.file, name);
      EXPECT_EQ(e.line, 2);
      EXPECT_EQ(e.what(), std::string(name) + ", line 2: not a number: \"abc\"");
    }
  }
}

TEST_F(Files, ARealTakesItsWholeLine) {
  put("r.txt", "2.5e-1\r\n 7 \r\n1,5\r\ninf\r\n+-3\r\n");
  files::TextReader r("r.txt");
  EXPECT_DOUBLE_EQ(r.readreal(), 0.25);
  EXPECT_DOUBLE_EQ(r.readreal(), 7);
  // Each failed read still uses up its line, which is why the error line goes 3, 4, 5. Where
  // readint stops at the end of the digits, readreal refuses anything left over, as in "1,5".
  for (int line = 3; line <= 5; ++line) {
    try {
      r.readreal();
      ADD_FAILURE() << "line " << line << " read as a number";
    } catch (const FileError& e) {
      EXPECT_EQ(e.line, line);
    }
  }
}

TEST_F(Files, BytesInMemoryGiveTheLinesOfTheSameFile) {
  struct Case {
    const char* row;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"one line break", "\n"},
      {"no last line break", "12\r\nabc"},
      {"CR LF and LF", "1\r\n\r\n2\n\n"},
      {"a lone CR stays inside a line", "a\rb\r\n\r"},
      {"a NUL byte", std::string("x\0y\r\n", 5)},
      {"single-byte text", "Kethrys class WD-FS\xB4\r\n-64\r\n"},
  };
  for (const Case& c : cases) {
    put("m.txt", c.bytes);
    files::TextReader fromfile("m.txt"), frommemory("m.txt", c.bytes);
    // The file's reader drives the loop and the other is checked for its end before and after, so
    // a line too many or too few on either side fails.
    while (!fromfile.eof()) {
      ASSERT_FALSE(frommemory.eof()) << c.row;
      EXPECT_EQ(frommemory.readline(), fromfile.readline()) << c.row;
    }
    EXPECT_TRUE(frommemory.eof()) << c.row;
    EXPECT_EQ(frommemory.linenumber(), fromfile.linenumber()) << c.row;
  }
}

TEST(FileErrors, MessagesShowPathsAsWrittenOnLinux) {
  struct Case {
    const char* file;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"\\data\\game\\Aldemar\\Halvenor.dat", 11, "data/game/Aldemar/Halvenor.dat, line 11: why"},
      {"data\\settings\\Annsettings.dat", 0, "data/settings/Annsettings.dat: why"},
      {"data//GAME\\\\x.txt", 2, "data/GAME/x.txt, line 2: why"},
      {"plain.txt", 0, "plain.txt: why"},
      {"/tmp/shots/a.bmp", 0, "/tmp/shots/a.bmp: why"},
      {"", 0, "why"},
  };
  for (const Case& c : cases) {
    FileError e(c.file, c.line, "why");
    EXPECT_STREQ(e.what(), c.message);
    EXPECT_EQ(e.file, c.file);  // still the path the game resolves
  }
}

TEST_F(Files, AMissingFileOrAFolderIsAFileError) {
  std::filesystem::create_directories(root / "afolder");
  for (const char* path : {"nothing/here.txt", "afolder"}) {
    try {
      files::TextReader r(path);
      ADD_FAILURE() << path << " read";
    } catch (const FileError& e) {
      EXPECT_EQ(e.reason, "cannot open the file") << path;
    }
  }
}

TEST_F(Files, PathsResolveWithoutRegardToCaseOrSeparator) {
  put("data/Game/Ships/Hull.TXT", "5\n");
  for (const char* path : {"\\data\\game\\ships\\hull.txt", "data/GAME//ships\\\\Hull.txt", "DATA\\Game\\Ships\\HULL.txt"}) {
    files::TextReader r(path);
    EXPECT_EQ(r.readint(), 5) << path;
  }
  EXPECT_FALSE(files::fileexists("data\\game\\ships\\missing.txt"));
  // A name in another case is the whole name, never a longer or shorter one.
  EXPECT_FALSE(files::fileexists("data\\game\\ships\\HULL"));
  EXPECT_FALSE(files::fileexists("data\\game\\ships\\Hull.txt.bak"));
}

TEST_F(Files, AWriteReplacesTheFileInItsOwnCaseAndUsesCrLf) {
  put("data/Profiles/Ann.DAT", "old\r\n");
  {
    files::TextWriter w("\\data\\profiles\\ann.dat");
    w.writeline("new");
    w.writeint(-3);
    w.commit();
  }
  EXPECT_EQ(get("data/Profiles/Ann.DAT"), "new\r\n-3\r\n");
  // One entry means that neither a second file spelled ann.dat nor a temporary lies beside the old
  // one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "data/Profiles"), {}), 1);
}

TEST_F(Files, AFailedWriteLeavesTheOldFileWhole) {
  put("keep/file.dat", "precious\r\n");
  {
    // Without commit nothing is replaced.
    files::TextWriter w("keep/file.dat");
    w.writeline("half");
  }
  EXPECT_EQ(get("keep/file.dat"), "precious\r\n");
  // A full disk, as a file-size limit: the write fails, the old file stays and
  // no temporary file is left behind.
  struct rlimit saved;
  ::getrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered, so it can be raised again afterwards. SIGXFSZ is ignored
  // because by default it ends the process; ignored, the write returns an error instead. The 100
  // lines of 38 bytes come to 3800, far past 64.
  struct rlimit small = saved;
  small.rlim_cur = 64;
  ::setrlimit(RLIMIT_FSIZE, &small);
  bool failed = false;
  try {
    files::TextWriter w("keep/file.dat");
    for (int i = 0; i < 100; ++i) w.writeline("a line that will not fit on the disk");
    w.commit();
  } catch (const FileError& e) {
    failed = true;
    EXPECT_EQ(e.file, "keep/file.dat");
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, SIG_DFL);
  EXPECT_TRUE(failed);
  EXPECT_EQ(get("keep/file.dat"), "precious\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "keep"), {}), 1);
}

TEST_F(Files, ABinaryWriteKeepsEveryByteAndTakesThePathAsGiven) {
  // An absolute path in another letter case than an existing file: a new file,
  // not the existing one found by case.
  put("out/Shot.bmp", "old");
  // The length is given because the text holds a NUL, at which a plain C string would end after
  // "BM".
  const std::string bytes("BM\0\n\r\n\xff", 7);
  files::writebinaryfile(root / "out" / "shot.bmp", bytes);
  EXPECT_EQ(get("out/shot.bmp"), bytes);
  EXPECT_EQ(get("out/Shot.bmp"), "old");
  files::writebinaryfile(root / "out" / "shot.bmp", "x");
  EXPECT_EQ(get("out/shot.bmp"), "x");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "out"), {}), 2);
  EXPECT_THROW(files::writebinaryfile(root / "missing" / "shot.bmp", bytes), FileError);
  // The missing folder is not created on the way.
  EXPECT_FALSE(std::filesystem::exists(root / "missing"));
}

TEST_F(Files, AKilledWriteLeavesATemporaryNeverListedAndRemovedOnceItsWriterIsGone) {
  put("keep/file.dat", "precious\r\n");
  pid_t killed = killedwrite("keep/file.dat");
  EXPECT_EQ(get("keep/file.dat"), "precious\r\n");
  std::vector<std::string> left = folderentries(root / "keep");
  ASSERT_EQ(left.size(), 2u);
  std::string temp = left[0] == "file.dat" ? left[1] : left[0];
  // Adds a second temporary whose writer counts as running. It must survive the clean-up, which
  // therefore removes just one.
  std::string running = asrunning(root / "keep" / temp, killed);
  for (const char* pattern : {"*", "*.*", "*.dat*", "file*"}) {
    auto list = files::dirscan("keep", pattern);
    ASSERT_EQ(list.size(), 1u) << pattern;
    EXPECT_EQ(list[0].name, "file.dat");
  }
  EXPECT_EQ(files::removestaletemps("KEEP"), 1);
  EXPECT_EQ(folderentries(root / "keep"), (std::vector<std::string>{"file.dat", running}));
}

TEST_F(Files, AWriteThatCannotBeRenamedIntoPlaceFailsAndLeavesNothing) {
  put("dir/target/inside.dat", "x");  // the target is a folder: the rename fails
  put("plain", "a file");             // a folder that is a file: no temporary file
  for (const char* target : {"dir/target", "plain/x.dat"}) {
    SCOPED_TRACE(target);
    files::TextWriter w(target);
    w.writeline("data");
    // Making the writer and writing the line do not throw for these targets; the error comes from
    // commit.
    EXPECT_THROW(w.commit(), FileError);
  }
  EXPECT_EQ(folderentries(root / "dir"), (std::vector<std::string>{"target"}));
  EXPECT_EQ(get("dir/target/inside.dat"), "x");
  EXPECT_EQ(get("plain"), "a file");
}

TEST_F(Files, DirectoryScansMatchWithoutCaseInNameOrder) {
  put("s/b.dat", "x");
  put("s/A.DAT", "xy");
  put("s/c.txt", "x");
  put("s/C.dat", "");
  auto list = files::dirscan("s", "*.dat");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "A.DAT");
  EXPECT_EQ(list[0].size, 2u);
  // Matching ignores case but the order does not: capital C sorts before small b.
  EXPECT_EQ(list[1].name, "C.dat");
  EXPECT_EQ(list[2].name, "b.dat");
  EXPECT_TRUE(files::dirscan("missing", "*.dat").empty());
}

TEST_F(Files, DeletingAMissingFileIsNoError) {
  put("x/goal1.dat", "1");
  EXPECT_TRUE(files::deletefile("x\\GOAL1.dat"));
  EXPECT_FALSE(files::deletefile("x\\goal1.dat"));
}

TEST(FileNames, PlainNamesOnly) {
  for (const char* ok : {"ann", "Ann Smith", "battle.dat", "a..b"}) EXPECT_TRUE(files::isplainname(ok)) << ok;
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "c:x", "../x", "a\tb", "a\x7f", "\x1b[2J"})
    EXPECT_FALSE(files::isplainname(bad)) << bad;
  // As a C string this would end after "a" and pass; the length of 3 keeps the NUL in the name.
  EXPECT_FALSE(files::isplainname(std::string("a\0b", 3)));
}

TEST(FileNames, CaseInsensitiveComparison) {
  EXPECT_EQ(files::comparefilenames("ABC.dat", "abc.DAT"), 0);
  EXPECT_LT(files::comparefilenames("A.dat", "b.dat"), 0);
  EXPECT_GT(files::comparefilenames("c.dat", "B.dat"), 0);
  // Equal up to the shorter one: the shorter comes first.
  EXPECT_LT(files::comparefilenames("a.dat", "a.dat.dat"), 0);
  EXPECT_GT(files::comparefilenames("A.DAT.dat", "a.dat"), 0);
  // The last letter counts as every other, in either case.
  EXPECT_LT(files::comparefilenames("a.dat", "a.dau"), 0);
  EXPECT_GT(files::comparefilenames("a.daU", "A.DAT"), 0);
  // The accented letters of the game's text fold as paths resolve them.
  EXPECT_EQ(files::comparefilenames("\x8eofie.dat", "\x9eOFIE.DAT"), 0);
}

TEST(FileNames, TemporaryNamesOfThisVersionAndTheOlderOne) {
  for (const char* temp : {"a.dat.vfwrite-123-0123456789abcdef", "a.dat.vfwrite-123", "x.vfwrite-9-f"})
    EXPECT_TRUE(files::istempname(temp)) << temp;
  for (const char* other : {"a.dat", ".vfwrite-123", "a.vfwrite-", "a.vfwrite-12x", "a.vfwrite-0-ab", "a.vfwrite-12-",
                            "a.vfwrite-12-xyz", "a.vfwrite--12"})
    EXPECT_FALSE(files::istempname(other)) << other;
}

TEST_F(Files, AWriteRemovesWhatKilledWritesOfThatFileLeftAndNothingElse) {
  put("keep/file.dat", "old\r\n");
  put("keep/other.dat", "x\r\n");
  pid_t killed = killedwrite("keep/file.dat");
  killedwrite("keep/other.dat");
  std::string ownstale, otherstale;
  // A temporary's name starts with that of its target, which tells the two left behind apart.
  for (const std::string& name : folderentries(root / "keep"))
    if (files::istempname(name)) (name.rfind("file.dat", 0) == 0 ? ownstale : otherstale) = name;
  ASSERT_FALSE(ownstale.empty());
  ASSERT_FALSE(otherstale.empty());
  std::string running = asrunning(root / "keep" / ownstale, killed);
  // Written in another letter case to show that the clean-up goes by the file found, not by the
  // spelling given.
  files::TextWriter w("KEEP/File.dat");
  w.writeline("new");
  w.commit();
  EXPECT_EQ(get("keep/file.dat"), "new\r\n");
  EXPECT_EQ(folderentries(root / "keep"), (std::vector<std::string>{"file.dat", running, "other.dat", otherstale}));
}

// A link planted where a writer puts its temporary file must not lead the
// bytes out of the folder, nor turn the player's file into a link: the name
// is drawn at random and the file is opened as a new one, never through a link.
TEST_F(Files, ALinkPlantedAtTheTemporaryNameLeadsNowhere) {
  struct Case {
    const char* row;
    bool create;
  };
  for (const Case& c : {Case{"a file replaced", false}, Case{"a file created", true}}) {
    SCOPED_TRACE(c.row);
    put("outside/secret.txt", "untouched");
    std::filesystem::create_directories(root / "data/settings");
    const auto target = root / "data/settings/pilotsettings.dat";
    if (!c.create) put("data/settings/pilotsettings.dat", "1\r\n2\r\n");
    // The name the writers used to take, and the next name drawn.
    std::filesystem::path old = target, drawn = target;
    old += ".vfwrite-" + std::to_string(::getpid());
    drawn += ".vfwrite-" + std::to_string(::getpid()) + "-00000000000000ff";
    for (const auto& link : {old, drawn}) std::filesystem::create_symlink(root / "outside/secret.txt", link);
    files::settempnamehook([] { return std::string("00000000000000ff"); });
    files::TextWriter w("data\\settings\\pilotsettings.dat");
    w.writeline("4");
    w.writeline("3");
    if (c.create)
      w.create();
    else
      w.commit();
    files::settempnamehook(nullptr);
    EXPECT_EQ(get("outside/secret.txt"), "untouched");
    EXPECT_FALSE(std::filesystem::is_symlink(target));
    EXPECT_EQ(get("data/settings/pilotsettings.dat"), "4\r\n3\r\n");
    std::filesystem::remove_all(root / "data");
    std::filesystem::remove_all(root / "outside");
  }
}

// What a format allows bounds the reader: more lines, a longer line or more
// bytes than it could hold are refused before any line is taken, from a file
// and from memory alike.
TEST_F(Files, AReaderRefusesWhatItsFormatCannotHold) {
  constexpr files::TextLimits limits{3, 5};
  struct Case {
    const char* row;
    std::string bytes;
    int line;             // of the refusal; 0: the size, -1: taken
  };
  const Case cases[] = {
      {"as many lines as allowed", "1\r\n22\r\n55555\r\n", -1},
      {"a line too many", "1\n2\n3\n4", 4},
      {"empty lines count", "\n\n\n\n", 4},
      {"a line too long", "1\r\n666666\r\n", 2},
      {"the CR is no character of the line", "55555\r\n", -1},
      {"a lone CR inside is one", "5555\r5\n", 1},
      {"more bytes than the lines could hold", std::string(22, '\n'), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    put("f.txt", c.bytes);
    for (bool memory : {false, true}) {
      try {
        files::TextReader r = memory ? files::TextReader("f.txt", c.bytes, limits) : files::TextReader("f.txt", limits);
        EXPECT_EQ(c.line, -1) << "taken";
        while (!r.eof()) r.readline();
      } catch (const FileError& e) {
        EXPECT_EQ(e.file, "f.txt");
        EXPECT_EQ(e.line, c.line) << e.what();
      }
    }
  }
}

// Names on the disk are UTF-8; the game's single-byte names become UTF-8 as
// they become paths, and come back as the game's text from a folder scan.
TEST_F(Files, NamesOnTheDiskAreUtf8AndOlderSingleByteNamesStillOpen) {
  std::filesystem::create_directories(root / "data/profiles");
  files::TextWriter w("data\\profiles\\\x8eofie.dat");  // "Žofie" in the game's text
  w.writeline("\x8eofie");
  w.create();
  EXPECT_EQ(folderentries(root / "data/profiles"), std::vector<std::string>{"\xc5\xbdofie.dat"});
  EXPECT_TRUE(files::fileexists("data\\profiles\\\x9eOFIE.dat")) << "the accented letter in the other case";
  // An older single-byte name opens and is replaced under its own name.
  put("data/settings/\x8eofieprestige.dat", "5\r\n");
  files::TextReader r("data\\settings\\\x8eofieprestige.dat");
  EXPECT_EQ(r.readint(), 5);
  files::TextWriter again("data\\settings\\\x8eofieprestige.dat");
  again.writeint(6);
  again.commit();
  EXPECT_EQ(folderentries(root / "data/settings"), std::vector<std::string>{"\x8eofieprestige.dat"});
  // A scan gives the game's text; a UTF-8 name it cannot hold is left out.
  put("data/profiles/\xe6\x97\xa5.dat", "x");
  put("data/profiles/\x8a" "arka.dat", "x");
  std::vector<std::string> listed;
  for (const files::DirEntry& e : files::dirscan("data\\profiles", "*.dat")) listed.push_back(e.name);
  EXPECT_EQ(listed, (std::vector<std::string>{"\x8a" "arka.dat", "\x8eofie.dat"}));
}
