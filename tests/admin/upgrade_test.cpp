// The online upgrade against a small HTTP server on the loopback address:
// sizes at the floors, signatures, short and stalled bodies, unchanged
// stamps, the companion, and the settings it needs.
#include <gtest/gtest.h>
#include <sodium.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "admin/frmUpdate.h"
#include "admin/register_backup.h"
#include "support/app_fixture.h"
#include "update_server.h"

namespace {

namespace fs = std::filesystem;
using admin::frmUpdate;
using Texts = std::vector<std::string>;

// Sent as Last-modified by offer() and compared with the stamp stored in RemoveInstore.
constexpr const char* kStamp = "Tue, 15 Dec 2009 08:00:00 GMT";

// Fixture for the upgrade window. Each test gets a new signing key pair, and the public key goes
// hex-encoded into QZR_UPDATE_KEY beside the server address. It also sets a developer name that
// fetches no companion and writes a "qzr" file holding the old program.
class UpgradeTest : public testsupport::AppTest {
 protected:
  UpgradeTest() {
    admin::RegisterBackupWindows(ctx.forms());
    crypto_sign_keypair(publicKey, secretKey);
    // Two hex digits per key byte plus the terminating NUL.
    char hex[crypto_sign_PUBLICKEYBYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, publicKey, sizeof publicKey);
    setenv("QZR_UPDATE_SERVER", server.address().c_str(), 1);
    setenv("QZR_UPDATE_KEY", hex, 1);
    ctx.DeveloperName = "本店信息部";
    write("qzr", "old program");
  }
  ~UpgradeTest() override {
    unsetenv("QZR_UPDATE_SERVER");
    unsetenv("QZR_UPDATE_KEY");
  }

  // A detached signature of crypto_sign_BYTES bytes, made with this test's secret key and served
  // beside the file.
  std::string sign(const std::string& body) {
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(body.data()), body.size(), secretKey);
    return std::string(reinterpret_cast<char*>(sig), sizeof sig);
  }
  // A file on the server with its signature beside it.
  void offer(const std::string& path, const std::string& body, const std::string& stamp = kStamp) {
    server.answer(path, {.body = body, .lastModified = stamp});
    server.answer(path + ".sig", {.body = sign(body)});
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir.path() / name) << text; }
  std::string read(const std::string& name) {
    std::ifstream in(dir.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool exists(const std::string& name) { return fs::exists(dir.path() / name); }

  frmUpdate& open() {
    auto& w = ctx.forms().get<frmUpdate>("frmUpdate");
    w.show(ui::Modeless);
    return w;
  }
  // Moves the test clock on in small steps, giving the server real time,
  // until done() holds or a real-time limit passes.
  bool pump(const std::function<bool()>& done, std::int64_t stepMs = 20) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      desk.advanceMs(stepMs);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  // Presses 在线升级 and runs until the expected boxes have been shown.
  void upgrade(frmUpdate& w) {
    drv.click(w.cmdGet);
    // Finished once every expected message box has been shown.
    EXPECT_TRUE(pump([&] { return desk.pendingMsgBoxes() == 0; }));
  }
  std::string storedStamp(const char* column) {
    // coalesce makes a null stamp read as "".
    return db().scalar(std::string("select coalesce(") + column + ",'') from RemoveInstore");
  }

  uptest::UpdateServer server;
  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
  unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
};

// 3000001 bytes is one above the floor; the next test refuses exactly 3000000. After a good
// download, No closes the window but keeps running. qzr is replaced, the old program is kept as
// qzr_Old, the temporary file is removed and the stamp lands in listnumber.
TEST_F(UpgradeTest, ASignedProgramAboveItsFloorIsSwappedInAndItsStampStored) {
  auto& w = open();
  EXPECT_EQ(w.caption(), "系统在线升级");
  EXPECT_FALSE(w.controlBox());
  EXPECT_EQ(w.Label2.caption(), "系统最后一次升级时间：");  // no settings row: one is made
  EXPECT_EQ(storedStamp("listnumber"), "");
  EXPECT_FALSE(w.Label1.visible());

  const std::string first(3000001, 'a');
  offer("/test/qzr", first);
  desk.expectMsgBox("文件下载完成,需重新启动本系统后生效！退出系统吗？[Y/N]", "提示", ui::vbYesNo, ui::vbNo);
  upgrade(w);
  EXPECT_FALSE(w.loaded());
  EXPECT_EQ(read("qzr"), first);
  EXPECT_EQ(read("qzr_Old"), "old program");
  EXPECT_FALSE(exists("qzr.tmp"));
  EXPECT_EQ(storedStamp("listnumber"), kStamp);
  EXPECT_EQ(server.requested(), (Texts{"/test/qzr", "/test/qzr.sig"}));  // no companion for this developer

  // The next upgrade keeps the version it replaces; Yes ends the program.
  auto& again = open();
  EXPECT_EQ(again.Label2.caption(), std::string("系统最后一次升级时间：") + kStamp);
  const std::string second(3000002, 'b');
  offer("/test/qzr", second, "Wed, 16 Dec 2009 08:00:00 GMT");
  desk.expectMsgBox("文件下载完成,需重新启动本系统后生效！退出系统吗？[Y/N]", "提示", ui::vbYesNo, ui::vbYes);
  upgrade(again);
  EXPECT_EQ(read("qzr"), second);
  EXPECT_EQ(read("qzr_Old"), first);
  EXPECT_TRUE(desk.ended);
  EXPECT_FALSE(ctx.dbOpen());
}

TEST_F(UpgradeTest, RefusedDownloadsLeaveTheProgramAndStampsAsTheyWere) {
  const std::string good(3000001, 'a');
  struct Case {
    const char* what;
    uptest::Answer file;
    std::string signature;
  };
  // Each case must be refused with the same box: exactly the floor, a signature over other bytes,
  // a signature of the wrong length, a body cut at 2000000 under a 3000001 Content-Length, no
  // length header, or an error status.
  const Case cases[] = {
      {"exactly the floor", {.body = std::string(3000000, 'a'), .lastModified = kStamp}, sign(std::string(3000000, 'a'))},
      {"wrong signature", {.body = good, .lastModified = kStamp}, sign("something else")},
      {"signature of the wrong size", {.body = good, .lastModified = kStamp}, "short"},
      {"short body", {.body = good.substr(0, 2000000), .lastModified = kStamp, .contentLength = 3000001}, sign(good)},
      {"no length", {.body = good, .lastModified = kStamp, .contentLength = -1}, sign(good)},
      {"error page", {.status = 404, .body = "not found", .lastModified = kStamp}, sign(good)},
  };
  for (const Case& c : cases) {
    server.answer("/test/qzr", c.file);
    server.answer("/test/qzr.sig", {.body = c.signature});
    auto& w = open();
    desk.expectMsgBox("文件下载错误！", "提示", ui::vbInformation);
    upgrade(w);
    EXPECT_TRUE(w.loaded()) << c.what;
    EXPECT_TRUE(w.cmdGet.enabled()) << c.what;
    EXPECT_TRUE(w.Command1.enabled()) << c.what;
    EXPECT_FALSE(w.Timer1.running()) << c.what;
    EXPECT_FALSE(exists("qzr.tmp")) << c.what;
    EXPECT_EQ(read("qzr"), "old program") << c.what;
    EXPECT_EQ(storedStamp("listnumber"), "") << c.what;
    // Command1 closes the window so the next case opens a fresh one.
    drv.click(w.Command1);
  }
}

// A stored stamp equal to the served one skips the download only while qzr exists. Once it is
// removed, the same stamp downloads again, and there is no qzr_Old because nothing was replaced.
TEST_F(UpgradeTest, AnUnchangedStampSkipsTheFileOnlyWhileTheFileInUseExists) {
  db().exec("insert into RemoveInstore (listnumber, frugnumber) values(?, '')", {kStamp});
  offer("/test/qzr", std::string(3000001, 'a'));
  auto& w = open();
  desk.expectMsgBox("没有发现需要升级的文件！", "提示", ui::vbInformation);
  upgrade(w);
  EXPECT_FALSE(w.loaded());
  EXPECT_EQ(read("qzr"), "old program");
  EXPECT_FALSE(exists("qzr_Old"));

  fs::remove(dir.path() / "qzr");
  auto& again = open();
  desk.expectMsgBox("文件下载完成,需重新启动本系统后生效！退出系统吗？[Y/N]", "提示", ui::vbYesNo, ui::vbNo);
  upgrade(again);
  EXPECT_EQ(read("qzr").size(), 3000001u);
  EXPECT_FALSE(exists("qzr_Old"));
}

// A named developer also fetches Relaydock.exe. Its floor refuses 90000 bytes and accepts 90001,
// and its stamp is kept apart in frugnumber.
TEST_F(UpgradeTest, TheCompanionIsFetchedForTheNamedDeveloperWithItsOwnFloor) {
  ctx.DeveloperName = "澜汀软件";
  write("Relaydock.exe", "old companion");
  offer("/test/qzr", std::string(3000001, 'a'));
  offer("/test/Relaydock.exe", std::string(90000, 'c'));
  auto& w = open();
  desk.expectMsgBox("文件下载错误！", "提示", ui::vbInformation);
  upgrade(w);
  // The program was already in place and stays so; the companion is refused.
  EXPECT_EQ(read("qzr").size(), 3000001u);
  EXPECT_EQ(read("Relaydock.exe"), "old companion");
  EXPECT_FALSE(exists("Relaydock.tmp"));
  EXPECT_EQ(storedStamp("frugnumber"), "");
  EXPECT_EQ(server.requested(),
            (Texts{"/test/qzr", "/test/qzr.sig", "/test/Relaydock.exe", "/test/Relaydock.exe.sig"}));

  drv.click(w.Command1);
  offer("/test/Relaydock.exe", std::string(90001, 'c'), "Thu, 17 Dec 2009 08:00:00 GMT");
  auto& again = open();
  desk.expectMsgBox("文件下载完成,需重新启动本系统后生效！退出系统吗？[Y/N]", "提示", ui::vbYesNo, ui::vbNo);
  upgrade(again);  // the program's stamp is stored: only the companion comes
  EXPECT_EQ(read("Relaydock.exe").size(), 90001u);
  EXPECT_EQ(read("Relaydock_Old.exe"), "old companion");
  EXPECT_EQ(storedStamp("frugnumber"), "Thu, 17 Dec 2009 08:00:00 GMT");
}

// The server stalls after 5000 bytes. Each test-clock second raises TimeoutCount, and the second
// after 90 reports the timeout, resets the count and removes the temporary file. Bytes released
// later do not change qzr, and because released_ stays set the retry gets the whole body at once.
TEST_F(UpgradeTest, AStalledServerTimesOutAfterNinetySecondsAndItsLateBytesAreIgnored) {
  const std::string body(3000001, 'a');
  server.answer("/test/qzr", {.body = body, .lastModified = kStamp, .stallAfter = 5000});
  server.answer("/test/qzr.sig", {.body = sign(body)});
  auto& w = open();
  drv.click(w.cmdGet);
  ASSERT_TRUE(pump([&] { return w.ProgressBar1.value() == 5000; }));
  EXPECT_TRUE(w.Label1.visible());
  EXPECT_FALSE(w.cmdGet.enabled());
  desk.advanceSeconds(1);
  EXPECT_EQ(w.Label3.caption(), "超时计数器：1");
  desk.advanceSeconds(89);
  EXPECT_EQ(w.TimeoutCount, 90);
  desk.expectMsgBox("文件下载超时！", "提示", ui::vbInformation);
  desk.advanceSeconds(1);
  EXPECT_TRUE(w.cmdGet.enabled());
  EXPECT_EQ(w.TimeoutCount, 0);
  EXPECT_FALSE(exists("qzr.tmp"));

  server.release();  // the rest arrives too late to count
  desk.advanceSeconds(5);
  EXPECT_EQ(read("qzr"), "old program");
  EXPECT_EQ(storedStamp("listnumber"), "");

  // A later attempt starts clean.
  offer("/test/qzr", body);
  desk.expectMsgBox("文件下载完成,需重新启动本系统后生效！退出系统吗？[Y/N]", "提示", ui::vbYesNo, ui::vbNo);
  upgrade(w);
  EXPECT_EQ(read("qzr"), body);
}

// Even a refused connection ends through the 90-second timeout rather than an immediate error.
TEST_F(UpgradeTest, ANoResponseAtAllEndsInTheTimeout) {
  setenv("QZR_UPDATE_SERVER", "127.0.0.1:1", 1);  // nothing listens there
  auto& w = open();
  drv.click(w.cmdGet);
  desk.expectMsgBox("文件下载超时！", "提示", ui::vbInformation);
  desk.advanceSeconds(91);
  EXPECT_TRUE(w.cmdGet.enabled());
}

// The server setting must be a bare host:port, so a URL with a scheme and path is rejected. The
// key must decode to a public key, so an empty key and "abcd" are rejected. No request reaches the
// server in any case.
TEST_F(UpgradeTest, WithoutServerOrKeySettingsTheUpgradeRefusesToStart) {
  struct Case {
    const char* server;
    const char* key;
    const char* message;
  };
  const Case cases[] = {
      {"", "", "没有设置升级服务器地址(QZR_UPDATE_SERVER)，不能在线升级！"},
      {"http://127.0.0.1:8080/path", "", "没有设置升级服务器地址(QZR_UPDATE_SERVER)，不能在线升级！"},
      {"127.0.0.1:8080", "", "没有设置正确的升级公钥(QZR_UPDATE_KEY)，不能在线升级！"},
      {"127.0.0.1:8080", "abcd", "没有设置正确的升级公钥(QZR_UPDATE_KEY)，不能在线升级！"},
  };
  auto& w = open();
  for (const Case& c : cases) {
    setenv("QZR_UPDATE_SERVER", c.server, 1);
    setenv("QZR_UPDATE_KEY", c.key, 1);
    desk.expectMsgBox(c.message, "提示", ui::vbCritical);
    drv.click(w.cmdGet);
    EXPECT_TRUE(w.cmdGet.enabled());
  }
  EXPECT_TRUE(server.requested().empty());
}

}  // namespace
