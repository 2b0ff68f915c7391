#include "services/modelService/transport/HttpServiceProxy.hpp"

namespace services::modelService::transport {

void HttpServiceProxy::makeHttpCall(const std::string&, bool) {}
std::string HttpServiceProxy::substituteDummies(const std::string& callString) { return callString; }

}  // namespace services::modelService::transport
