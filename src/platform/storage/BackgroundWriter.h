#pragma once

#include "platform/storage/Files.h"
#include <condition_variable>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

/// Keeps one file up to date from a thread of its own, so that a slow disk never stalls a frame. Of several contents
/// handed over while it is busy, only the last is written. It says once when it cannot write.
class BackgroundWriter {
public:
    explicit BackgroundWriter(std::filesystem::path target);
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    ~BackgroundWriter();

    void Write(std::string content);
    void WaitUntilWritten();
    /// The last write did not reach the disk.
    bool HasFailed();
    /// Why the last write did not reach the disk; none while writing works.
    std::optional<Files::Fault> Fault();

private:
    void Run();
    std::optional<Files::Fault> TryWrite(const std::string& content);
    Files::Fault Complain(Files::Fault fault);

    const std::filesystem::path file;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> pending;
    bool writing = false;
    std::optional<Files::Fault> fault;
    bool complained = false;
    bool stopping = false;
    std::thread thread;
};
