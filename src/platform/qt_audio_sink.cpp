// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_audio_sink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace dm {

namespace {

// Hands the sink's read requests to our source; never blocks.
class PullFeed final : public QIODevice {
public:
    // Samples are 16-bit, so a frame takes two bytes per channel: 4 bytes for stereo.
    PullFeed(PcmSource* source, int channels) : m_source(source), m_bytesPerFrame(2 * channels) {}
    bool isSequential() const override { return true; }
    // Claims a megabyte on top of QIODevice's own buffer at every call, so the feed does not look
    // drained to a reader that asks first.
    qint64 bytesAvailable() const override { return (1 << 20) + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxlen) override {
        const qint64 frames = maxlen / m_bytesPerFrame;
        // Only whole frames are handed out: in stereo a request for 4098 bytes gives 1024 frames
        // and returns 4096, and one for 3 bytes gives 0.
        if (frames <= 0)
            return 0;
        m_source->Pull(reinterpret_cast<int16_t*>(data), size_t(frames), 0);
        return frames * m_bytesPerFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    PcmSource* m_source;
    int m_bytesPerFrame;
};

} // namespace

QtAudioSink::QtAudioSink() : m_thread(std::make_unique<QThread>()) {
    m_thread->setObjectName(QStringLiteral("audio output"));
    // Has no parent, because moveToThread refuses an object with one; the destructor deletes it.
    // Calls invoked on it run in the thread's event loop.
    m_context = new QObject;
    m_context->moveToThread(m_thread.get());
    m_thread->start();
}

QtAudioSink::~QtAudioSink() {
    // Stream, timer and context are deleted on their own thread while its loop still runs; after
    // quit() the queued call would not be delivered.
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            StopOnThread();
            delete m_context;
        },
        Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

bool QtAudioSink::HasOutputDevice() {
    if (!QCoreApplication::instance())
        return false;
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// Blocks the caller until the audio thread has finished, so the lambda may use the locals by
// reference. Calling it from the audio thread itself would deadlock.
bool QtAudioSink::Start(const AudioFormat& format, PcmSource* source) {
    bool ok = false;
    QMetaObject::invokeMethod(
        m_context,
        [&] {
            StopOnThread();
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull() || !source)
                return;
            QAudioFormat qf;
            qf.setSampleRate(format.sampleRate);
            qf.setChannelCount(format.channels);
            qf.setSampleFormat(QAudioFormat::Int16);
            m_rate = format.sampleRate;
            m_sink = new QAudioSink(device, qf, m_context);
            // A quarter second: short enough that stop and pause are heard at
            // once, long enough to ride out a busy machine.
            m_sink->setBufferSize(qsizetype(format.sampleRate / 4) * 2 * format.channels);
            m_feed = new PullFeed(source, format.channels);
            m_feed->open(QIODevice::ReadOnly);
            // Reset only after StopOnThread, whose last Poll stores the old stream's count.
            m_played = 0;
            m_sink->start(m_feed);
            if (m_sink->error() == QAudio::OpenError || m_sink->state() == QAudio::StoppedState) {
                StopOnThread();
                return;
            }
            m_poll = new QTimer(m_context);
            m_poll->setInterval(10);
            QObject::connect(m_poll, &QTimer::timeout, m_context, [this] { Poll(); });
            m_poll->start();
            m_running = true;
            ok = true;
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

void QtAudioSink::Poll() {
    if (!m_sink)
        return;
    // Microseconds to frames: 2000000 at a rate of 44100 gives 88200.
    m_played = m_sink->processedUSecs() * m_rate / 1000000;
    // The server went away (or refused us later on): say so, so that the
    // player can move to another output instead of standing still.
    if (m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError)
        m_running = false;
}

// Must run on the audio thread. The feed goes last because the sink reads from it, and the cleared
// pointers make a second call harmless.
void QtAudioSink::StopOnThread() {
    if (m_poll) {
        m_poll->stop();
        delete m_poll;
        m_poll = nullptr;
    }
    if (m_sink) {
        // One more reading, so that PlayedFrames keeps the final count after the stop.
        Poll();
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
    }
    delete m_feed;
    m_feed = nullptr;
    m_running = false;
}

// When this returns the sink is gone and no longer pulls from the source.
void QtAudioSink::Stop() {
    QMetaObject::invokeMethod(
        m_context, [this] { StopOnThread(); }, Qt::BlockingQueuedConnection);
}

bool QtAudioSink::IsRunning() const { return m_running; }

int64_t QtAudioSink::PlayedFrames() { return m_played; }

} // namespace dm
