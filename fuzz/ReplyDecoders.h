#pragma once

#include "requestheader.pb.h"

#include <string>
#include <vector>

// The reply fuzzer's table of every decoder the game has for a reply's content: the command
// whose reply it reads, its name as the game declares it, and a call of it on the content. The
// fuzzer decodes a reply's content with the decoders of the reply's command; a test checks that
// the table names every decoder of the data holders and every command the game reads.
struct ReplyDecoder {
    RequestEnum_Command command;
    const char* name;
    void (*decode)(const std::string& content);
};

const std::vector<ReplyDecoder>& replyDecoders();
