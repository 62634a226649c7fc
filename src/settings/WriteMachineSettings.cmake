# Writes the machine-scope settings file as the installation does.
# In: TEMPLATE (MachineSettings.ini.in), OUTPUT (the file), VELM_INSTALL_PATH (product data).
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
