# Placeholder: the knowledge-base generator appends its outputs to OCULORA_RESOURCES.
