// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's sound server through Qt Multimedia's QAudioSink in pull
// mode. The sink lives on its own thread with its own event loop, so a busy
// window thread never starves the sound. Needs a QCoreApplication.
#include "media/audio_sink.h"

#include <atomic>
#include <memory>

class QAudioSink;
class QIODevice;
class QObject;
class QThread;
class QTimer;

namespace dm {

class QtAudioSink final : public AudioSink {
public:
    QtAudioSink();
    ~QtAudioSink() override;

    // False (and nothing running) when the server refuses the stream: Qt
    // then reports OpenError or leaves the sink stopped.
    bool Start(const AudioFormat& format, PcmSource* source) override;
    void Stop() override;
    bool IsRunning() const override;
    int64_t PlayedFrames() override;

    // Whether the machine offers an audio output device at all.
    static bool HasOutputDevice();

private:
    void StopOnThread();
    void Poll();

    std::unique_ptr<QThread> m_thread;
    QObject* m_context = nullptr; // lives on m_thread
    QAudioSink* m_sink = nullptr; // lives on m_thread
    QIODevice* m_feed = nullptr; // lives on m_thread
    QTimer* m_poll = nullptr; // lives on m_thread
    int m_rate = 44100;
    std::atomic<bool> m_running{false};
    std::atomic<int64_t> m_played{0};
};

} // namespace dm
