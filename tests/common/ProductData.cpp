/*
 * Returns the product data paths that the build passes in as macros.
 */
#include "common/ProductData.h"

std::string ProductDataDir() {
    return VELM_PRODUCT_DATA_DIR;
}

std::string BuildProductDataPath() {
    return std::string(VELM_BINARY_DIR) + "/productdata";
}
