local root = {
	endX = 167.00,
	endY = -34.00,
	endIdx = 1,
	fallingIdx = 1,
	frames = {
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 167.00,
			posY = -34.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 167.00,
			posY = -34.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 167.00,
			posY = -34.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root