# One line per target: name, source, libraries. A target whose source does not
# exist yet is skipped.
kesh_add_fuzz_target(device_reports DeviceReportsFuzz.cpp KeshKBHWI)
kesh_add_fuzz_target(device_firmware DeviceFirmwareFuzz.cpp KeshKBHWI)
kesh_add_fuzz_target(profile_load ProfileLoadFuzz.cpp kesh_data)
kesh_add_fuzz_target(profile_key_write ProfileKeyWriteFuzz.cpp kesh_data kesh_sim)
