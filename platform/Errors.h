#pragma once
// Errors that no handler catches: they carry one 16-bit code naming their kind and reach the
// handler guard, which names them in a message box and ends the program.
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace platform {

namespace ErrorCode {
inline constexpr std::int16_t BadFileNameOrNumber = 52;
inline constexpr std::int16_t FileNotFound = 53;
inline constexpr std::int16_t BadFileMode = 54;
inline constexpr std::int16_t FileAlreadyOpen = 55;
inline constexpr std::int16_t DeviceIo = 57;
inline constexpr std::int16_t DiskFull = 61;
inline constexpr std::int16_t InputPastEnd = 62;
inline constexpr std::int16_t BadRecordNumber = 63;
inline constexpr std::int16_t BadFileName = 64;
inline constexpr std::int16_t TooManyFiles = 67;
inline constexpr std::int16_t DeviceUnavailable = 68;
inline constexpr std::int16_t PermissionDenied = 70;
inline constexpr std::int16_t DiskNotReady = 71;
inline constexpr std::int16_t PathFileAccess = 75;
inline constexpr std::int16_t PathNotFound = 76;
inline constexpr std::int16_t Internal = 51;
}  // namespace ErrorCode

class Error : public std::runtime_error {
public:
    Error(std::int16_t code, const QString& detail = {});
    std::int16_t code() const { return code_; }
    QString detail() const { return detail_; }
    // The French description of the code ("Fichier déjà ouvert"...).
    QString description() const;

private:
    std::int16_t code_;
    QString detail_;
};

QString describeErrorCode(std::int16_t code);

}  // namespace platform
