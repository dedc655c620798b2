# The money area. The currency table is one JSON file that the pages import as it is; the core
# compiles the same file in, so the two sides cannot drift apart.
quor_core_area(money DEPENDS command platform LIBS PkgConfig::ICU)

set(currencies_json ${CMAKE_CURRENT_LIST_DIR}/currencies.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${currencies_json})
file(READ ${currencies_json} QUOR_CURRENCIES_JSON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/currencies_json.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/core/money/currencies_json.h @ONLY)
target_include_directories(quor_money PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)

# The money-format table is shared with the pages' test of the same formatter.
if(QUOR_TESTS)
  target_compile_definitions(money_tests PRIVATE
                             QUOR_MONEY_FORMAT_TABLE="${PROJECT_SOURCE_DIR}/tests/fixtures/money_format.json")
endif()
