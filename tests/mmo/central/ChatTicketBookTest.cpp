/*
 * Tests the book that issues random tickets to map servers and redeems each at most once. Both
 * tests give the book a clock lambda that reads a local variable, so time moves when the test
 * changes it and at no other moment. One follows single tickets to their end; the other fills the
 * book to its caps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mmo/central/ChatTicketBook.h"

namespace Varkendel::MMO {
namespace {

TEST(ChatTicketBook, ATicketIsGoodOnceWithinItsLifetimeForTheServerItWasIssuedTo) {
  double now = 100;
  ChatTicketBook book(30, [&] { return now; });
  const CentralServerPeerInfo meadow{4, CentralServerPeerType::MapServer, "127.0.0.1", 8001, "Meadow"};
  const CentralServerPeerInfo harbor{5, CentralServerPeerType::MapServer, "127.0.0.1", 8002, "Harbor"};

  const std::string first = book.Issue(meadow);
  ASSERT_EQ(first.size(), 64u);  // 256 random bits in hex
  const std::string second = book.Issue(harbor);
  EXPECT_NE(first, second);
  const auto used = book.Consume(first);
  ASSERT_TRUE(used.has_value());
  EXPECT_EQ(*used, meadow);
  EXPECT_FALSE(book.Consume(first).has_value());         // replayed
  EXPECT_FALSE(book.Consume("").has_value());            // none
  // The failed try must not use up the real ticket, which is redeemed just below.
  EXPECT_FALSE(book.Consume(second + "0").has_value());  // forged
  EXPECT_EQ(book.Consume(second)->extra, "Harbor");

  const std::string late = book.Issue(meadow);
  // Issued at 100 with a lifetime of 30, the ticket is already dead at exactly 130.
  now += 30;
  EXPECT_FALSE(book.Consume(late).has_value());  // expired
  EXPECT_EQ(book.Outstanding(), 0u);

  const std::string orphan = book.Issue(harbor);
  book.ForgetConnection(5);  // Harbor went away: its ticket with it
  EXPECT_FALSE(book.Consume(orphan).has_value());
}

TEST(ChatTicketBook, OutstandingTicketsAreCappedAndExpiredOnesMakeRoom) {
  double now = 0;
  ChatTicketBook book(10, [&] { return now; });
  std::set<std::string> issued;
  const auto server = [](int64_t connection) {
    return CentralServerPeerInfo{connection, CentralServerPeerType::MapServer, "h", 1,
                                 "M" + std::to_string(connection)};
  };
  // One server's share first: the others still get theirs.
  for (size_t i = 0; i < ChatTicketBook::kMaxOutstandingPerServer; ++i) issued.insert(book.Issue(server(0)));
  EXPECT_TRUE(book.Issue(server(0)).empty());
  // Servers are filled in whole shares, so the equality below needs kMaxOutstanding to be a
  // multiple of kMaxOutstandingPerServer.
  for (int64_t c = 1; issued.size() < ChatTicketBook::kMaxOutstanding; ++c)
    for (size_t i = 0; i < ChatTicketBook::kMaxOutstandingPerServer; ++i) issued.insert(book.Issue(server(c)));
  EXPECT_EQ(issued.size(), ChatTicketBook::kMaxOutstanding);
  EXPECT_FALSE(issued.count(""));
  EXPECT_TRUE(book.Issue(server(100000)).empty());  // the book is full
  // Tickets issued at 0 live for 10, so at 11 the full book has room again, even for server 0.
  now = 11;
  EXPECT_FALSE(book.Issue(server(0)).empty());
  EXPECT_EQ(book.Outstanding(), 1u);
}

}  // namespace
}  // namespace Varkendel::MMO
