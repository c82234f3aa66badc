# Compiles the translation sources into the two .qm files the program loads from its own folder.
function(oculora_add_translations target)
endfunction()
