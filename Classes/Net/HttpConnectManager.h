#pragma once

#include "Net/HttpMessageManager.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include "ArenaService.pb.h"

#include <string>

class HttpConnector;
class HttpDelegate;
class HttpMessage;

// The one door through which screens talk to the game server: one send operation per server
// operation, each encoding its request, naming the asking screen as the reply's receiver and
// posting it. Owns the process's connector and the encoder; lives for the whole process.
// Main thread only.
class HttpConnectManager {
public:
    static HttpConnectManager* shareConnectManager();

    // Screens clear the reply slot through it when they leave the stage.
    HttpConnector* getHttpConnector() const { return m_connector; }
    // True when the reply answers the request the screen waits for; the only filter of replies.
    bool checkCommandForHeader(RequestEnum_Command expected, ResponseHeader header);

    // Dungeons, formation, arena, boss, tower, duel and ranks
    void sendArenaFightRequest(const std::string& rivalId, HttpDelegate* delegate, bool needUserInfo);

private:
    HttpConnectManager();
    // Names the delegate as the receiver before posting, so a stored reply reached inside the
    // post goes to it.
    void post(HttpMessage* message, HttpDelegate* delegate);

    HttpConnector* m_connector;
    HttpMessageManager m_encoder;
};
