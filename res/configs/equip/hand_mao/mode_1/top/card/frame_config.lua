local root = {
	endX = 11.00,
	endY = -37.00,
	endIdx = 1,
	fallingIdx = 1,
	frames = {
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 11.00,
			posY = -37.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 11.00,
			posY = -37.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 11.00,
			posY = -37.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root