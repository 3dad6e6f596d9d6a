# The game protocol's message classes, generated from src/net/protocol/*.proto and included as "net/protocol/X.pb.h".
file(GLOB protocol_schemas CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/net/protocol/*.proto)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated)

add_library(protocol STATIC)
foreach(schema IN LISTS protocol_schemas)
  string(REGEX REPLACE "\\.proto$" "" stem ${PROJECT_BINARY_DIR}/generated/${schema})
  add_custom_command(OUTPUT ${stem}.pb.cc ${stem}.pb.h
    COMMAND protobuf::protoc --cpp_out=${PROJECT_BINARY_DIR}/generated ${schema}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/src
    DEPENDS ${PROJECT_SOURCE_DIR}/src/${schema})
  target_sources(protocol PRIVATE ${stem}.pb.cc)
endforeach()

target_include_directories(protocol PRIVATE ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(protocol PRIVATE protobuf::libprotobuf)
target_link_libraries(libraries INTERFACE protocol)
