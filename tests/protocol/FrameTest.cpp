/*
 * Sends frames through the Encode functions and back through DecodeFrame to check that kind, id,
 * type and payload survive, and that text breaking the frame rules decodes to nothing. The last
 * test pins error codes by number and by name, since both are written into the JSON of an error.
 */
#include "protocol/ErrorCode.h"
#include "protocol/RecordsJson.h"

#include <gtest/gtest.h>

using namespace tartlet::protocol;

TEST(ProtocolFrames, RoundTripEveryShape) {
    auto request = DecodeFrame(EncodeRequest(7, "rpc", Json{{"name", "x"}}));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, Frame::Kind::Request);
    EXPECT_EQ(request->id, 7u);
    EXPECT_EQ(request->type, "rpc");
    EXPECT_EQ(request->payload["name"], "x");

    auto failure = DecodeFrame(EncodeFailure(8, {ErrorCode::GroupLastAdmin, "no"}));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, Frame::Kind::Failure);
    EXPECT_EQ(failure->error.code, ErrorCode::GroupLastAdmin);
    EXPECT_EQ(failure->error.message, "no");

    auto push = DecodeFrame(EncodePush("clock", Json{{"ms", 5}}));
    ASSERT_TRUE(push);
    EXPECT_EQ(push->kind, Frame::Kind::Push);
    EXPECT_EQ(DecodeFrame(EncodeReply(9, Json::object()))->kind, Frame::Kind::Reply);
}

TEST(ProtocolFrames, MalformedTextIsRefused) {
    // The first eight texts break one rule each: empty, an array, cut off, no id, a negative id,
    // an array as payload, an id given as a string, a type given as a number.
    for (const char* text :
         {"", "[]", "{", R"({"type":"rpc"})", R"({"id":-1,"type":"rpc"})", R"({"id":1,"type":"rpc","payload":[1]})",
          R"({"id":"1","type":"rpc"})", R"({"id":1,"type":5})",
          // Floats no integer field can hold; too large for 64 bits reads as a float too.
          R"({"push":"clock","payload":{"ms":17153424088888888888888880000}})",
          R"({"id":4,"type":"groups.list","payload":{"count":[1e30]}})"}) {
        EXPECT_FALSE(DecodeFrame(text)) << text;
    }
    // Written as a float, yet 1500000000 fits an integer, so range decides and not notation.
    EXPECT_TRUE(DecodeFrame(R"({"push":"clock","payload":{"ms":1.5e9}})"));
}

TEST(ProtocolErrors, TheGameTestsTwoCodesByNumber) {
    EXPECT_EQ(static_cast<int>(ErrorCode::UserNotFound), 6);
    EXPECT_EQ(static_cast<int>(ErrorCode::GroupLastAdmin), 13);
    EXPECT_EQ(ErrorCodeName(ErrorCode::GroupLastAdmin), "GroupLastAdmin");
    // An unlisted number becomes Internal instead of an error of its own.
    EXPECT_EQ(ErrorCodeFromInt(999), ErrorCode::Internal);
    auto error = Json(Error{ErrorCode::UserNotFound, "m"});
    // Compared as text, so key order counts: sorted keys would put message before name.
    EXPECT_EQ(error.dump(), R"({"code":6,"name":"UserNotFound","message":"m"})");
}
