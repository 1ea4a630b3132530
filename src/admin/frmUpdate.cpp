/*
 * Runs the online upgrade as a chain of timer-driven steps. startUpgrade checks the server and key
 * settings and starts the program file. Inet1 polls the transfer and passes each change to
 * receiveBody, which writes the file under its .tmp name and then fetches "<path>.sig" for
 * receiveSignature. nextFile moves on to the companion file or to FinishUpgrade, which has install
 * check and swap each downloaded file. Timer1 counts seconds without data; DownloadFailed and the
 * watchdog both drop the transfer, delete the .tmp files and enable the buttons again.
 */
#include "admin/frmUpdate.h"

#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "data/value.h"
#include "forms/trap.h"

namespace admin {

namespace fs = std::filesystem;

namespace {

// The most bytes moved per take call, whether into the file or onto a signature.
constexpr std::size_t kChunk = 1024;
// The number of watchdog ticks without data before the run is given up; Timer1 is set to an
// interval of 1000.
constexpr long kTimeoutSeconds = 90;
// The program's own file name here; the companion keeps its name.
constexpr const char* kProgram = "qzr";
constexpr const char* kCompanion = "Relaydock";

// An unset variable and one holding only blanks both give "".
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? value::Trim(v) : std::string();
}

// Errors such as a missing permission count as "not there", because the error_code keeps any
// exception from leaving these helpers.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

void Remove(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

// True when the file's bytes carry the detached signature of the key.
bool SignatureHolds(const std::string& path, const std::string& signature, const std::string& keyHex) {
  unsigned char key[crypto_sign_PUBLICKEYBYTES];
  std::size_t keyLength = 0;
  // Also false when the signature is not exactly crypto_sign_BYTES long, or when the key hex does
  // not decode to exactly crypto_sign_PUBLICKEYBYTES bytes.
  if (sodium_init() < 0 || signature.size() != crypto_sign_BYTES ||
      sodium_hex2bin(key, sizeof key, keyHex.data(), keyHex.size(), nullptr, &keyLength, nullptr) != 0 ||
      keyLength != sizeof key)
    return false;
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The whole file is read into memory, and a read that stops before the end refuses the file.
  if (!in.good() && !in.eof()) return false;
  return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), key) == 0;
}

// Uses the same key decoding as SignatureHolds; it runs before any download, so a bad key is
// refused up front.
bool KeyUsable(const std::string& keyHex) {
  unsigned char key[crypto_sign_PUBLICKEYBYTES];
  std::size_t keyLength = 0;
  return sodium_hex2bin(key, sizeof key, keyHex.data(), keyHex.size(), nullptr, &keyLength, nullptr) == 0 &&
         keyLength == sizeof key;
}

}  // namespace

std::string UpgradeServer() { return Env("QZR_UPDATE_SERVER"); }
std::string UpgradePublicKey() { return Env("QZR_UPDATE_KEY"); }

frmUpdate::frmUpdate(ui::Session& s) : AppForm(s, "frmUpdate"), Http(SocketHttpClient()) {
  cmdGet.onClick = [this] { startUpgrade(); };
  Command1.onClick = [this] { unload(); };
  Timer1.onTimer = [this] { watchdog(); };
  Inet1.onTimer = [this] { transferChanged(); };
}

void frmUpdate::Form_Load() {
  const std::string folder = ctx().AppPath;
  auto in = [&](const std::string& name) { return (fs::path(folder) / name).string(); };
  // Each entry holds the file in use, its download and previous-version names in the program
  // folder, the server path, the settings column for its stamp and its size floor.
  files_[0] = {in(kProgram), in(std::string(kProgram) + ".tmp"), in(std::string(kProgram) + "_Old"),
               std::string("/test/") + kProgram, "listnumber", 3000000};
  files_[1] = {in(std::string(kCompanion) + ".exe"), in(std::string(kCompanion) + ".tmp"),
               in(std::string(kCompanion) + "_Old.exe"), std::string("/test/") + kCompanion + ".exe", "frugnumber",
               90000};
  // .tmp files left by an earlier run are removed before anything is downloaded.
  deleteLeftovers();
  StoredProgramStamp.clear();
  StoredCompanionStamp.clear();
  forms::RunRead(*this, "升级记录", [this] {
    const auto row = db().first("select listnumber, frugnumber from RemoveInstore order by id");
    // With no settings row yet, an empty one is inserted so that the stamp updates in install have
    // a row to change.
    if (!row) {
      db().exec("insert into RemoveInstore (listnumber, frugnumber) values('', '')");
    } else {
      StoredProgramStamp = row->at(0);
      StoredCompanionStamp = row->at(1);
    }
  });
  Label2.setCaption("系统最后一次升级时间：" + StoredProgramStamp);
}

void frmUpdate::deleteLeftovers() {
  Remove(files_[0].tmp);
  Remove(files_[1].tmp);
}

void frmUpdate::startUpgrade() {
  server_ = UpgradeServer();
  publicKey_ = UpgradePublicKey();
  std::string host, port;
  // ParseServer fails on an unset variable, so both settings must be present before anything is
  // removed or fetched.
  if (!ParseServer(server_, host, port)) {
    MsgBox("没有设置升级服务器地址(QZR_UPDATE_SERVER)，不能在线升级！", ui::vbCritical, "提示");
    return;
  }
  if (!KeyUsable(publicKey_)) {
    MsgBox("没有设置正确的升级公钥(QZR_UPDATE_KEY)，不能在线升级！", ui::vbCritical, "提示");
    return;
  }
  deleteLeftovers();
  // Downloaded is set only when a body is actually written; FinishUpgrade uses it to tell whether
  // anything is new.
  Downloaded = false;
  signatures_ = {};
  cmdGet.setEnabled(false);
  Command1.setEnabled(false);
  CurrentFile = 1;
  // When the start is refused, DownloadFailed has already enabled the buttons again, so the
  // watchdog is not started.
  if (!StartDownload(files_[0].path)) return;
  TimeoutCount = 0;
  Timer1.setEnabled(true);
}

bool frmUpdate::StartDownload(const std::string& path) {
  transfer_ = Http ? Http->get(server_, path) : nullptr;
  headHandled_ = false;
  fetchingSignature_ = false;
  if (!transfer_) {
    DownloadFailed();
    return false;
  }
  Inet1.setEnabled(true);
  return true;
}

void frmUpdate::transferChanged() {
  // Timer ticks can still come after stopTransfer, and with no transfer they do nothing.
  if (!transfer_) return;
  const HttpTransfer::State state = transfer_->poll();
  Label1.setVisible(true);
  if (state == HttpTransfer::State::Waiting) return;
  if (state == HttpTransfer::State::Failed) {
    // No response at all: the watchdog reports it.
    stopTransfer();
    return;
  }
  if (fetchingSignature_)
    receiveSignature(state);
  else
    receiveBody(state);
}

void frmUpdate::receiveBody(HttpTransfer::State state) {
  File& file = current();
  // The head is handled once per transfer, because StartDownload resets headHandled_.
  if (!headHandled_) {
    headHandled_ = true;
    const std::string announced = transfer_->header("Content-Length");
    // The length must be all digits and at most 9 of them, so stoi cannot overflow; "999999999" is
    // the largest value accepted.
    if (transfer_->status() != 200 || announced.empty() ||
        announced.find_first_not_of("0123456789") != std::string::npos || announced.size() > 9)
      return DownloadFailed();
    const int max = std::stoi(announced);
    ProgressBar1.setValue(0);
    // A zero length still gives the progress bar a maximum of 1.
    ProgressBar1.setMax(std::max(max, 1));
    length(CurrentFile) = max;
    stamp(CurrentFile) = transfer_->header("Last-modified");
    const std::string& stored = CurrentFile == 2 ? StoredCompanionStamp : StoredProgramStamp;
    // The file is skipped when it is installed and the server's Last-modified equals the stamp
    // saved at the last install; nothing is written, and the next file follows.
    if (Exists(file.inUse) && stored == stamp(CurrentFile)) {
      stopTransfer();
      return nextFile();
    }
    Downloaded = true;
    out_.open(file.tmp, std::ios::binary | std::ios::trunc);
    if (!out_) return DownloadFailed();
    written_ = 0;
  }
  // Buffered data is drained before the state is checked, so a transfer that already reports Ended
  // still yields its last bytes.
  for (std::string chunk = transfer_->take(kChunk); !chunk.empty(); chunk = transfer_->take(kChunk)) {
    out_.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    if (!out_) return DownloadFailed();
    written_ += static_cast<std::int64_t>(chunk.size());
    // Any data resets the watchdog, so the timeout counts idle seconds, not the length of the
    // whole download.
    TimeoutCount = 0;
    ProgressBar1.setValue(static_cast<int>(std::min<std::int64_t>(written_, ProgressBar1.max())));
  }
  // At the announced length the file is closed and its signature is fetched from the same path
  // with ".sig" added; the flag set after StartDownload sends later changes to receiveSignature.
  if (written_ >= length(CurrentFile)) {
    out_.close();
    if (!out_) return DownloadFailed();
    if (!StartDownload(file.path + ".sig")) return;
    fetchingSignature_ = true;
    return;
  }
  // The connection ended short of the announced length.
  if (state == HttpTransfer::State::Ended) DownloadFailed();
}

void frmUpdate::receiveSignature(HttpTransfer::State state) {
  if (!headHandled_) {
    headHandled_ = true;
    if (transfer_->status() != 200) return DownloadFailed();
  }
  // The program's signature goes to index 0 and the companion's to index 1, matching the n - 1
  // that install uses.
  std::string& signature = signatures_[CurrentFile == 2 ? 1 : 0];
  for (std::string chunk = transfer_->take(kChunk); !chunk.empty(); chunk = transfer_->take(kChunk)) {
    signature += chunk;
    TimeoutCount = 0;
    // A signature longer than crypto_sign_BYTES is refused at once, and a shorter one is refused
    // later by SignatureHolds.
    if (signature.size() > crypto_sign_BYTES) return DownloadFailed();
  }
  if (state != HttpTransfer::State::Ended) return;
  stopTransfer();
  nextFile();
}

void frmUpdate::nextFile() {
  // The companion is fetched only when the run-time developer name contains the fixed text;
  // otherwise the upgrade ends after the program.
  if (CurrentFile == 1 && ctx().DeveloperName.find("澜汀") != std::string::npos) {
    CurrentFile = 2;
    StartDownload(files_[1].path);
    return;
  }
  FinishUpgrade();
}

void frmUpdate::FinishUpgrade() {
  stopTransfer();
  // When nothing is new, the window closes with a message and no file is touched.
  if (!Downloaded) {
    Timer1.setEnabled(false);
    MsgBox("没有发现需要升级的文件！", ui::vbInformation, "提示");
    unload();
    return;
  }
  // The files are checked and swapped in turn; a refusal stops the ones after it, while a file
  // swapped before the refusal stays in place.
  for (int file = 1; file <= 2; ++file)
    if (!install(file)) return DownloadFailed();
  TimeoutCount = 0;
  Timer1.setEnabled(false);
  if (MsgBox("文件下载完成,需重新启动本系统后生效！退出系统吗？[Y/N]", ui::vbYesNo, "提示") == ui::vbYes) {
    auto& c = ctx();
    // Before the program ends, the quiet exit flag is set and the database connection is released.
    c.QuietExit = "1";
    c.DbConn.reset();
    unload();
    desktop().endProgram();
    return;
  }
  unload();
}

bool frmUpdate::install(int n) {
  const File& file = files_[n - 1];
  // A file not downloaded in this run has no .tmp, since leftovers were removed at the start, and
  // it counts as done.
  if (!Exists(file.tmp)) return true;
  std::error_code ec;
  const auto size = static_cast<std::int64_t>(fs::file_size(file.tmp, ec));
  // The file is refused unless its size equals the announced length, is above its floor and
  // carries a valid signature; a length of 0, for instance, never passes the floor.
  if (ec || size != length(n) || size <= file.floor || !SignatureHolds(file.tmp, signatures_[n - 1], publicKey_))
    return false;
  // The file in use stays under its name until the new one replaces it in one rename.
  Remove(file.old);
  if (Exists(file.inUse)) {
    // The previous version is kept under the _Old name through a hard link, or through a copy when
    // linking fails.
    if (::link(file.inUse.c_str(), file.old.c_str()) != 0) fs::copy_file(file.inUse, file.old, ec);
    if (ec) return false;
    // The new file takes the permission bits of the file it replaces; on a first install it gets
    // owner all plus group read and execute.
    fs::permissions(file.tmp, fs::status(file.inUse, ec).permissions(), ec);
  } else {
    fs::permissions(file.tmp, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, ec);
  }
  fs::rename(file.tmp, file.inUse, ec);
  if (ec) return false;
  // The stamp's settings column, one fixed statement per file.
  db().exec(file.column == "frugnumber" ? "update RemoveInstore set frugnumber=?"
                                        : "update RemoveInstore set listnumber=?",
            {stamp(n)});
  return true;
}

void frmUpdate::stopTransfer() {
  transfer_.reset();
  Inet1.setEnabled(false);
}

// Undoes what the run set up so that cmdGet can start again; files already swapped in stay
// installed.
void frmUpdate::DownloadFailed() {
  stopTransfer();
  if (out_.is_open()) out_.close();
  cmdGet.setEnabled(true);
  Command1.setEnabled(true);
  deleteLeftovers();
  Timer1.setEnabled(false);
  TimeoutCount = 0;
  MsgBox("文件下载错误！", ui::vbInformation, "提示");
}

void frmUpdate::watchdog() {
  // Data resets the count, so the run is given up at the 91st tick in a row without data.
  ++TimeoutCount;
  Label3.setCaption("超时计数器：" + std::to_string(TimeoutCount));
  if (TimeoutCount <= kTimeoutSeconds) return;
  // A response arriving after this is not looked at: the transfer is dropped.
  stopTransfer();
  if (out_.is_open()) out_.close();
  deleteLeftovers();
  Timer1.setEnabled(false);
  MsgBox("文件下载超时！", ui::vbInformation, "提示");
  cmdGet.setEnabled(true);
  Command1.setEnabled(true);
  TimeoutCount = 0;
}

}  // namespace admin
