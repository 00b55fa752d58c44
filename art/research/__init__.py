"""What the research screen is drawn from: the tree of technologies and the lands of the eras."""
