/*
 * Provides the process-wide VariationsService, created on the first call to Get.
 */
#include "platform/chromium/variations/variations_service.hpp"

namespace variations {

VariationsService* VariationsService::Get() {
  static VariationsService service;
  return &service;
}

}  // namespace variations
