// The cash shop's requests from a client, their answers handed to the waiting callbacks, and the
// server side of a manager without a shop, which refuses every request.

#include "engine/net/DecodeError.h"
#include "net/BaseGameNetworkManager.h"

namespace Varkendel {

namespace {

// Reads an answer for its callback: none (a time-out) leaves the record empty. An answer that
// does not read still ends the request, refused, before the message pump drops it.
template <class Response, class Callback>
Engine::AckRequests::Callback AnswerTo(Callback callback) {
  return [callback = std::move(callback)](Engine::AckResponseCode code, Engine::NetReader* reader) {
    Response response;
    response.responseCode = code;
    if (!reader) {
      if (callback) callback(code, response);
      return;
    }
    try {
      response.DeserializeData(*reader);
      reader->ExpectEnd();
    } catch (const Engine::DecodeError&) {
      Response refused;
      refused.responseCode = Engine::AckResponseCode::Error;
      refused.error = Response::Error::NotAvailable;
      if (callback) callback(Engine::AckResponseCode::Error, refused);
      throw;
    }
    if (callback) callback(code, response);
  };
}

}  // namespace

uint32_t BaseGameNetworkManager::RequestCashShopInfo(CashShopInfoCallback callback) {
  return ClientSendRequest(MsgTypes::CashShopInfo, {}, AnswerTo<ResponseCashShopInfoMessage>(std::move(callback)));
}

uint32_t BaseGameNetworkManager::RequestCashShopBuy(int32_t dataId, CashShopBuyCallback callback) {
  RequestCashShopBuyMessage request;
  request.dataId = dataId;
  return ClientSendRequest(
      MsgTypes::CashShopBuy, [&](Engine::NetWriter& writer) { request.SerializeData(writer); },
      AnswerTo<ResponseCashShopBuyMessage>(std::move(callback)));
}

void BaseGameNetworkManager::HandleRequestCashShopInfo(Engine::NetMessage& message) {
  const auto request = ReadWholeMessage<RequestCashShopInfoMessage>(message.reader);
  ResponseCashShopInfoMessage response;
  response.error = ResponseCashShopInfoMessage::Error::NotAvailable;
  ServerSendResponse(message.connection, MsgTypes::CashShopInfo, request.ackId, Engine::AckResponseCode::Error,
                     [&](Engine::NetWriter& writer) { response.SerializeData(writer); });
}

void BaseGameNetworkManager::HandleRequestCashShopBuy(Engine::NetMessage& message) {
  const auto request = ReadWholeMessage<RequestCashShopBuyMessage>(message.reader);
  ResponseCashShopBuyMessage response;
  response.error = ResponseCashShopBuyMessage::Error::NotAvailable;
  ServerSendResponse(message.connection, MsgTypes::CashShopBuy, request.ackId, Engine::AckResponseCode::Error,
                     [&](Engine::NetWriter& writer) { response.SerializeData(writer); });
}

}  // namespace Varkendel
