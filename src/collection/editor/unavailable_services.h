// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's lookup and sender where the program has no servers: each
// says so and does nothing.
#include "collection/editor/disc_lookup.h"
#include "online/album_sender.h"

namespace dm {

class MessageBox;

class UnavailableDiscLookup : public DiscLookup {
public:
    explicit UnavailableDiscLookup(MessageBox& msg) : m_msg(msg) {}
    bool LookUpCurrentDisc() override;

private:
    MessageBox& m_msg;
};

class UnavailableAlbumSender : public AlbumSender {
public:
    explicit UnavailableAlbumSender(MessageBox& msg) : m_msg(msg) {}
    int SendAlbum(const AlbumRecord& album, const TrackList& tracks) override;

private:
    MessageBox& m_msg;
};

} // namespace dm
