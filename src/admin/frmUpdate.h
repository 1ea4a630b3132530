// The online upgrade (系统在线升级): fetches newer copies of the program and,
// for some builds, of the companion program from the update server named by
// a setting, each with its detached Ed25519 signature "<name>.sig"; accepts
// a file only when its length matches and exceeds its floor and its
// signature verifies against the public key setting; keeps the previous
// version under an _Old name, swaps by rename and remembers the server's
// stamps in the settings row. Nothing downloaded is run here.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "admin/http_get.h"
#include "app/context.h"
#include "ui/ui.h"

namespace admin {

// The settings the upgrade reads: the update server ("host:port") from
// QZR_UPDATE_SERVER and the hex public key from QZR_UPDATE_KEY; "" when unset.
std::string UpgradeServer();
std::string UpgradePublicKey();

class frmUpdate : public app::AppForm {
 public:
  explicit frmUpdate(ui::Session& s);

  // How the files are fetched (a socket client unless a caller puts another).
  std::shared_ptr<HttpClient> Http;

  ui::Label Label1{this, "Label1"};
  ui::ProgressBar ProgressBar1{this, "ProgressBar1"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label2{this, "Label2"};
  ui::CommandButton cmdGet{this, "cmdGet"};
  ui::CommandButton Command1{this, "Command1"};
  ui::Timer Timer1{this, "Timer1"};
  // Moves the running transfer on and raises its state changes.
  ui::Timer Inet1{this, "Inet1"};

  int CurrentFile = 0;
  bool Downloaded = false;
  long TimeoutCount = 0;
  std::int64_t ProgramLength = 0, CompanionLength = 0;
  std::string ProgramStamp, CompanionStamp;
  std::string StoredProgramStamp, StoredCompanionStamp;

 protected:
  void design() override;
  void Form_Load() override;

 private:
  struct File {
    std::string inUse, tmp, old, path, column;
    std::int64_t floor;
  };
  File& current() { return files_[CurrentFile == 2 ? 1 : 0]; }
  std::int64_t& length(int file) { return file == 2 ? CompanionLength : ProgramLength; }
  std::string& stamp(int file) { return file == 2 ? CompanionStamp : ProgramStamp; }

  void deleteLeftovers();
  void startUpgrade();
  bool StartDownload(const std::string& path);
  void transferChanged();
  void receiveBody(HttpTransfer::State state);
  void receiveSignature(HttpTransfer::State state);
  void nextFile();
  void FinishUpgrade();
  // Checks the downloaded file and puts it in place; false when refused.
  bool install(int file);
  void DownloadFailed();
  void watchdog();
  void stopTransfer();

  std::array<File, 2> files_;
  std::array<std::string, 2> signatures_;
  std::string server_;
  std::string publicKey_;
  std::unique_ptr<HttpTransfer> transfer_;
  bool fetchingSignature_ = false;
  bool headHandled_ = false;
  std::ofstream out_;
  std::int64_t written_ = 0;
};

}  // namespace admin
