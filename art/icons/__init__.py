"""The subjects of the technology icons, one module for each branch. Each is centred on the origin in a 36-point box."""
