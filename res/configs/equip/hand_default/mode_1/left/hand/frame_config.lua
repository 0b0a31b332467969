local root = {
	plistName = "default/h_default_left_1.plist",
	delay = 0.50,
	width = 594.00,
	height = 200.00,
	frames = {
		{
			frameName = "h_default_left_1_01.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_left_1_02.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_left_1_03.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root