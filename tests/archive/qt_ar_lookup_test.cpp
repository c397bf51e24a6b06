// SPDX-License-Identifier: GPL-3.0-or-later
// The database over HTTP against a stand-in server on the loopback
// interface: a real answer fetched and used for a rip's verdicts, a disc
// the database does not hold, no server at all, addresses refused.
#include "ar_data.h"
#include "rip_fixture.h"

#include "archive/qt_ar_lookup.h"
#include "archive/rip_job.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <map>

namespace dm {
namespace {

// Serves `files` by path (GET only, one request per connection); 404 for
// anything else. Listens on 127.0.0.1 only.
class StandInDatabase {
public:
    // Port 0 lets the system choose a free port, which Root() then reads back. The server has no
    // thread of its own: it answers while Fetch lets this thread's events run.
    StandInDatabase() {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Answer(s); });
                // Deleted later rather than at once, as the socket is still sending its signal at
                // this point.
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + "/accuraterip/"; }
    std::map<std::string, std::string> m_files; // "/accuraterip/1/9/7/dBAR-..." -> bytes
    // Paths in the order asked, including those answered with 404.
    std::vector<std::string> m_requests;

private:
    // Runs whenever bytes arrive, and a request may come in parts, so it collects them until the
    // blank line that ends the headers. The buffer is shared by the connections, which works as
    // long as one request is under way at a time.
    void Answer(QTcpSocket* s) {
        m_buffer += s->readAll().toStdString();
        if (m_buffer.find("\r\n\r\n") == std::string::npos)
            return;
        const std::string line = m_buffer.substr(0, m_buffer.find("\r\n"));
        m_buffer.clear();
        // From "GET /a/b HTTP/1.1" this takes what lies between the four characters of "GET " and
        // the last space: /a/b.
        const std::string path = line.substr(4, line.rfind(' ') - 4);
        m_requests.push_back(path);
        const auto f = m_files.find(path);
        std::string reply;
        if (f == m_files.end())
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        else
            reply = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                std::to_string(f->second.size()) + "\r\nConnection: close\r\n\r\n" + f->second;
        s->write(reply.data(), qint64(reply.size()));
        // Qt sends the bytes still waiting before it closes, so the reply is not cut short.
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    std::string m_buffer;
};

TEST(QtArLookup, FetchesARealAnswer) {
    const char* name = "arver/dBAR-013-00206791-01486a82-a710de0d.bin";
    SKIP_WITHOUT_AR_DATA(name);
    StandInDatabase db;
    const std::string bytes = dmtest::TempDir::Read(dmtest::ArData(name));
    // The folders are the last three hex digits of the first id, last one first: 00206791 gives
    // 1/9/7.
    db.m_files["/accuraterip/1/9/7/dBAR-013-00206791-01486a82-a710de0d.bin"] = bytes;
    QtArLookup lookup(db.Root(), 5000);
    const ArAnswer a = lookup.Fetch(ArDiscIds{13, 0x00206791, 0x01486a82, 0xa710de0d}.Path());
    ASSERT_EQ(a.kind, ArAnswer::Kind::Found) << a.reason;
    EXPECT_EQ(a.bytes, bytes);
    // A 404 means the disc is not in the database, which has to stay distinct from a server that
    // cannot be reached.
    EXPECT_EQ(lookup.Fetch("0/0/0/dBAR-001-00000000-00000000-00000000.bin").kind, ArAnswer::Kind::Missing);
}

TEST(QtArLookup, NoServerIsUnreachable) {
    // The probe lives in its own block so that it has closed its port before the lookup connects
    // there.
    quint16 port = 0;
    {
        QTcpServer probe; // a port that was free a moment ago, now closed
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    QtArLookup lookup("http://127.0.0.1:" + std::to_string(port) + "/", 5000);
    const ArAnswer a = lookup.Fetch("x.bin");
    EXPECT_EQ(a.kind, ArAnswer::Kind::Unreachable);
    EXPECT_FALSE(a.reason.empty());
}

TEST(QtArLookup, OnlyHttpAddressesAreAsked) {
    // Two other schemes, text that is no address, and an http address without a host.
    for (const char* root : {"file:///etc/", "ftp://127.0.0.1/", "not an address", "http:///nohost/"}) {
        QtArLookup lookup(root, 1000);
        EXPECT_EQ(lookup.Fetch("x.bin").kind, ArAnswer::Kind::Unreachable) << root;
    }
}

TEST(QtArLookup, ARipJudgedThroughTheStandIn) {
    dmtest::RipImage image({300, 333});
    auto reader = image.Open();
    RipOptions options;
    options.musicFolder = image.Music();
    std::atomic<bool> cancel{false};
    const RipAlbum album = UnknownRipAlbum(TocFromLayout(reader->Layout()));
    StandInDatabase db;
    QtArLookup lookup(db.Root(), 5000);
    // This first rip finds an empty database. It supplies the ids and checksums from which the
    // answer below is built, as a second rip of the same image gives the same sums.
    const RipOutcome missing = RipJob(*reader, album, options, &lookup).Run({}, cancel);
    EXPECT_EQ(missing.tracks[0].verdict.status, ArStatus::NotInDatabase);
    // One request serves the whole disc, not one per track.
    ASSERT_EQ(db.m_requests.size(), 1u);
    EXPECT_EQ(db.m_requests[0], "/accuraterip/" + missing.ids->Path());

    // The database now holds this disc, v1 of track 1 and v2 of track 2.
    std::string dbar;
    const auto le = [&dbar](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            dbar += char((v >> (8 * i)) & 0xFF);
    };
    // The answer is a 13-byte header, then 9 bytes per track: confidence, checksum and a second
    // 4-byte value, left 0 here. Two tracks make 13 + 18 = 31 bytes.
    dbar += char(2);
    le(missing.ids->id1);
    le(missing.ids->id2);
    le(missing.ids->cddb);
    dbar += char(4);
    le(missing.tracks[0].arV1);
    le(0);
    dbar += char(8);
    le(missing.tracks[1].arV2);
    le(0);
    db.m_files["/accuraterip/" + missing.ids->Path()] = dbar;
    const RipOutcome found = RipJob(*reader, album, options, &lookup).Run({}, cancel);
    EXPECT_EQ(VerdictText(found.tracks[0].verdict), "accurate (confidence 4)");
    EXPECT_EQ(VerdictText(found.tracks[1].verdict), "accurate (confidence 8)");
    // A match through v1 and one through v2 count alike, so the rip ends with 0.
    EXPECT_EQ(found.ExitCode(), 0);
}

} // namespace
} // namespace dm
