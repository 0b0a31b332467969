local root = {
	plistName = "xianxi/ws_long_xianxi_right_2.plist",
	frames = {
		{
			frameName = "ws_long_xianxi_right_2_01.png",
			posX = 171.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_02.png",
			posX = 171.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_03.png",
			posX = 171.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_04.png",
			posX = 171.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_05.png",
			posX = 171.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_06.png",
			posX = 195.52,
			posY = 24.66,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_07.png",
			posX = 220.04,
			posY = 32.32,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_08.png",
			posX = 244.56,
			posY = 39.98,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_09.png",
			posX = 269.08,
			posY = 47.64,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "ws_long_xianxi_right_2_10.png",
			posX = 171.00,
			posY = 17.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root