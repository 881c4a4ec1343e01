#pragma once
// Base of the GoogleTest tests that need the tests' own Firebird server: each test gets a fresh
// database on it and is skipped, saying why, when no server runs. Header only: the fixture library
// itself does not link GoogleTest.

#include "platform/db/IBError.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/db/testing/TestServer.h"

#include <gtest/gtest.h>
#include <memory>

class ServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        try {
            server = TTestServer::FromEnvironment();
        } catch (const EIBError& e) {
            if (e.Message.startsWith(TestServerUnavailableText))
                GTEST_SKIP() << e.what();
            FAIL() << e.what();
        }
        if (!server)
            GTEST_SKIP() << TestServerUnavailableText.toStdString() << ": VESTRA_TEST_FBSERVER is not set";
        db = std::make_unique<TempDatabase>();
        SetUpOnServer();
    }

    // What a test suite prepares once the server and its database are there.
    virtual void SetUpOnServer() {}

    std::optional<TTestServer> server;
    std::unique_ptr<TempDatabase> db;
};
