/*
 * Builds reply envelopes that carry no result, and formats an envelope as text.
 */
#include "backend/api_response.h"

#include "framework/util/text.h"

namespace tollimo {

// Result is not set, so IsResultValid() is false for such an envelope.
APIResponse::APIResponse(bool isError, const std::string& message)
    : BaseModel({{Schema::APIResponse::IsError, isError}, {Schema::APIResponse::Message, message}}) {}

std::string APIResponse::ToString() const {
  return Util::Format("[APIResponse: IsError={0}, Message={1}, Result={2}, IsResultValid={3}]", IsError(), Message(),
                      Result(), IsResultValid());
}

}  // namespace tollimo
