# Which libraries each test folder links. One line per folder; a folder with
# no .cpp yet is skipped.
kesh_add_test_folder(base KeshKBHWI)
kesh_add_test_folder(device KeshKBHWI kesh_sim)
kesh_add_test_folder(sim kesh_sim KeshKBHWI)
kesh_add_test_folder(xml kesh_xml)
kesh_add_test_folder(data kesh_data kesh_sim)
kesh_add_test_folder(mainlayouts kesh_mainlayouts)
kesh_add_test_folder(mainrules kesh_mainrules kesh_data kesh_mainlayouts kesh_sim)
kesh_add_test_folder(keyassignrules kesh_keyassignrules kesh_data)
if(KESH_GUI)
    kesh_add_test_folder(gui kesh_gui)
endif()
