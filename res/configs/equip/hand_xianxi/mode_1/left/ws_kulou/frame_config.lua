local root = {
	plistName = "xianxi/ws_kulou_xianxi_left_1.plist",
	frames = {
		{
			frameName = "ws_kulou_xianxi_left_1_01.png",
			posX = -167.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_1_02.png",
			posX = -167.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_xianxi_left_1_03.png",
			posX = -167.50,
			posY = 15.50,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root