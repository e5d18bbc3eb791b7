# Lists the library's exported symbols and looks for the desktop host's developer entries and
# for the developer tools' classes and requests (as their mangled, length-prefixed names).
execute_process(COMMAND nm -D --defined-only "${LIBRARY}" OUTPUT_VARIABLE symbols RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "cannot list the symbols of ${LIBRARY}")
endif()
set(developer_names
  Java_com_mq_zirq_DesktopHost_nativeSetEndpoint
  Java_com_mq_zirq_DesktopHost_nativeSetDeveloperTool
  9DemoLayer
  11BTDemoLayer
  16BattleDebugLayer
  15ServerListScene
  20CustomerServiceScene
  10DebugLayer
  18sendCSLoginRequest
  22sendBattleDebugRequest
  22encodeCSLoginProtoData
  24encodeBattleDebugRequest)
foreach(name IN LISTS developer_names)
  string(FIND "${symbols}" "${name}" found)
  if(TOOLS AND found EQUAL -1)
    message(FATAL_ERROR "a developer build lacks ${name}")
  elseif(NOT TOOLS AND NOT found EQUAL -1)
    message(FATAL_ERROR "a build without developer tools has ${name}")
  endif()
endforeach()
